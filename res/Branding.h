#pragma once
// The maker's branding: product and model names, the maker's name, slogan, postal address,
// telephone, legal notice, web and e-mail addresses. The splash and About dialogs show these
// texts; the templates carry them as the window texts of their labels.
#include <string>

#include "core/Texts.h"

// JUREX_VERSION ("1.0") and JUREX_DESKTOP_ID come from the build: project(VERSION) and
// JUREX_DESKTOP_ID in the top CMakeLists.txt, so that one number serves everywhere.
#if !defined(JUREX_VERSION) || !defined(JUREX_DESKTOP_ID)
#error "JUREX_VERSION and JUREX_DESKTOP_ID are defined by the build (res/CMakeLists.txt)"
#endif

namespace jurex::branding {

inline constexpr const char* kProductName = "Judge System";
inline constexpr const char* kModel = "K42";
inline constexpr const char* kVersionNumber = JUREX_VERSION;         // "1.0"
inline constexpr const char* kVersion = "V" JUREX_VERSION;             // "V1.0"
inline constexpr const char* kMainCaption = "Vantor Judging System - K42 V" JUREX_VERSION;  // untranslated: the product
// The desktop id: the installed .desktop file's name without ".desktop", and the icon's name.
inline constexpr const char* kDesktopId = JUREX_DESKTOP_ID;
inline constexpr const char* kProductAndModel = "Judge System K42";
inline constexpr const char* kAboutCaption = TrNoop("Dialog", "About Judge System K42");

inline constexpr const char* kCompanyName = "Vantor Judging Systems Ltd";
inline constexpr const char* kSlogan = "Fair scores at the touch of a key";

// The postal address block, one line each: company name, post box, town, telephone.
inline constexpr const char* kAddressCompany = "Vantor Judging Systems Ltd";
inline constexpr const char* kAddressPostBox = "P.O. Box 4217";
inline constexpr const char* kAddressTown = "Ashford, Kent TN24 8QZ";
inline constexpr const char* kTelephone = "Tel: +44 1632 960 742";

inline constexpr const char* kLegalNotice = "Copyright (c) 2024 Vantor Judging Systems Ltd";
inline constexpr const char* kWebAddress = "www.vantorjudging.com";
inline constexpr const char* kEmailAddress = "info@vantorjudging.com";

// "Judge System" -> "J u d g e   S y s t e m": one blank between letters, three between words.
std::string LetterSpaced(const std::string& text);

}  // namespace jurex::branding
