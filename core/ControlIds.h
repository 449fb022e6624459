#pragma once
// Control identifiers of the main window (template 102) that the judging logic addresses.
namespace jurex {

constexpr int IDC_SETUP_KEYPADS = 1000;   // "Setup\nKeypads"
constexpr int IDC_START_VOTING = 1001;    // "Start\nVoting" / "Restart Voting"
constexpr int IDC_HISTORY_LIST = 1002;
constexpr int IDC_RESET_VOTE = 1003;      // reset button (space bar)
constexpr int IDC_NUMERIC = 1006;         // "Numeric" radio button
constexpr int IDC_IN_OUT = 1007;          // "In / Out" radio button
constexpr int IDC_JUDGE1_PANEL = 1008;
constexpr int IDC_JUDGE2_PANEL = 1009;
constexpr int IDC_JUDGE3_PANEL = 1010;
constexpr int IDC_DISPLAY = 1011;
constexpr int IDC_STATUS_LINE = 1012;
constexpr int IDC_SAVE_HISTORY = 1013;
constexpr int IDC_JUDGE5_PANEL = 1014;
constexpr int IDC_REVOKE_LAST_VOTE = 1015;
constexpr int IDC_JUDGE4_PANEL = 1016;
constexpr int IDC_LOGO = 1018;
constexpr int IDC_HELP_BUTTON = 1033;
constexpr int IDC_HISTORY_HEADER = 1056;
constexpr int IDC_EXIT = 1;  // kIdOk

}  // namespace jurex
