#pragma once
// The titles of the console's windows, by which the end-to-end runs and the benchmarks find them.
namespace jurex::testing {

inline constexpr char kMainTitle[] = "Vantor Judging System - K42 V1.0";
inline constexpr char kOptionsTitle[] = "Vantor Judging System Startup Options";
inline constexpr char kSaveTitle[] = "Save History as a CSV File";
// The competition's windows: the audience screen and the operator's entry list.
inline constexpr char kAudienceTitle[] = "Vantor Judging System - Audience";
inline constexpr char kEntriesTitle[] = "Entries";
// The results of the evening, and the dialogs it opens.
inline constexpr char kResultsTitle[] = "Results of the Evening";
inline constexpr char kCorrectionTitle[] = "Correct a Score";
inline constexpr char kNamesTitle[] = "Names and Acceptances";
inline constexpr char kExportTitle[] = "Export the Report";
// The on-screen keypads' window.
inline constexpr char kKeypadsTitle[] = "Keypads";
// The judges' phones' window.
inline constexpr char kPhonesTitle[] = "Judges' Phones";

}  // namespace jurex::testing
