#pragma once

// The Khmer texts of the app's two dialogs: the stake refusal and the quit
// question. The zero-width spaces (U+200B) and double spaces are part of the
// texts as the players have always seen them; keep them.
namespace app::texts {

inline constexpr const char* kConfirm = "យល់ព្រម";      // agree
inline constexpr const char* kCancel = "មិនយល់ព្រម";    // do not agree
inline constexpr const char* kClose = "មិនយល់ព្រម";
inline constexpr const char* kTitle = "\u200Bព័ត៏មាន !";  // information !

// "To be able to play this water you must have money of" <amount> "only then
// can you play !"
inline constexpr const char* kStakeRefusalBefore = "ដើម្បីលេងទឹកនេះបានអ្នកត្រូវមានទឹកប្រាក់ ";
inline constexpr const char* kStakeRefusalAfter = " ទើបលេងបាន\u200B !";

// "Are you sure you want to close this game ?"
inline constexpr const char* kQuitMessage = "តើអ្នកប្រាកដជាចង់  បិទល្បែងនេះមែនទេ\u200B  ?";

}  // namespace app::texts
