#pragma once
// The maker's branding: product and model names, the maker's name, slogan, postal address,
// telephone, legal notice, web and e-mail addresses. The splash and About dialogs show these
// texts; the templates carry them as the window texts of their labels.
#include <string>

namespace jurex::branding {

inline constexpr const char* kProductName = "Judge System";
inline constexpr const char* kModel = "K42";
inline constexpr const char* kVersion = "V1.0";
inline constexpr const char* kProductAndModel = "Judge System K42";
inline constexpr const char* kAboutCaption = "About Judge System K42";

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
