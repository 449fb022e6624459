#pragma once
// The texts the operator reads, in his language. They are written in English in the code and marked
// for Qt's translation tools (lupdate, see translations/CMakeLists.txt) in one of two ways:
//   Tr(context, text)                        translated where it stands (lupdate reads it as
//   Tr(context, text, disambiguation, n)     translate(); with n, %n takes n and the translation has
//                                            plural forms);
//   TrNoop(context, text)                    only marked: a text kept as data (a dialog template)
//                                            and translated where it is shown (QT_TRANSLATE_NOOP).
// The core has no Qt: the application installs Qt's translation with SetTranslator. Without one,
// the English text is used, with %n replaced by n.
#include <functional>
#include <initializer_list>
#include <string>

namespace jurex {

// context, text, disambiguation (may be null), n (-1: no plural) -> the text in the operator's
// language, in UTF-8.
using Translator = std::function<std::string(const char* context, const char* text, const char* disambiguation, int n)>;
void SetTranslator(Translator translator);

std::string Tr(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);
constexpr const char* TrNoop(const char* /*context*/, const char* text) { return text; }

// The text with %1, %2, ... %9 replaced by the arguments in order, as QString::arg does.
std::string Arg(const std::string& text, std::initializer_list<std::string> args);

}  // namespace jurex
