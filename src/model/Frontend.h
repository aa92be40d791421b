#pragma once
// The seam between the program and whatever shows it. Every time the program must talk to the
// player (a message, a question, a redraw, the panel, a dialog) it calls this interface.
// The Qt windows implement it for real; tests implement it with a recording fake that answers
// questions from a script, so every text and every order of events is testable without a display.
//
// Menu entries and the Spinner's controls are addressed by their names (the Qt objectName); the
// panel that a game fills has members of its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/BoardCounts.h"
#include "model/MessageIcon.h"

namespace mesk {

struct FileDialogSettings {
    std::string Title;
    std::string Filter;           // "description|pattern", e.g. "web (*.web)|*.web"
    std::string DefaultExtension; // without the dot
    std::string PresetName;       // full path or empty
    bool FileMustExist = false;   // open dialogs
};

class Frontend {
  public:
    virtual ~Frontend() = default;

    // Modal message boxes. Title "MESK" is the program's default title.
    virtual void Message(const std::string& text, const std::string& title,
                         MsgIcon icon = MsgIcon::None) = 0;
    // Yes/No question; true for Yes. defaultNo makes No the default button.
    virtual bool Ask(const std::string& text, const std::string& title,
                     MsgIcon icon = MsgIcon::Question, bool defaultNo = false) = 0;
    // One-line input box; returns the answer, empty when cancelled or cleared.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& preset) = 0;
    virtual void Beep() = 0;

    // The map picture of the main window.
    virtual void ClearMap() = 0;
    virtual void RedrawWeb() = 0;
    virtual void DrawNode(int16_t node) = 0;
    // Marks drawn over the map, never into its picture: a hinted node that flashes for a moment
    // (0 takes it away), and a ring on each player's last claim (0 for none).
    virtual void ShowHint(int16_t /*node*/) {}
    virtual void ShowLastClaims(int16_t /*player1Node*/, int16_t /*player2Node*/) {}

    // The information panel during a game: the counts with the number of nodes, the players'
    // names with the difficulty, and a player's name in that player's colour (lit) or in white,
    // as it flashes while that player is to move.
    virtual void ShowCounts(const BoardCounts& counts, int16_t nodeCount) = 0;
    virtual void ShowPlayers(const std::string& difficulty, const std::string& player1,
                             const std::string& player2) = 0;
    virtual void ShowPlayerName(int16_t player, bool lit) = 0;

    // Controls of the main window, by name.
    virtual void SetCaption(const std::string& text) = 0;
    virtual void SetLabelText(const std::string& control, const std::string& text) = 0;
    virtual void SetControlVisible(const std::string& control, bool visible) = 0;
    virtual void SetMenuVisible(const std::string& menu, bool visible) = 0;
    virtual void SetMenuChecked(const std::string& menu, bool checked) = 0;
    virtual void SetMenuCaption(const std::string& menu, const std::string& caption) = 0;

    // Popups over the map at the pointer: the node menu returns 2 Delete, 3 Cancel, 4 Connect or
    // 0 when dismissed; the prompt shows one line until the next click.
    virtual int16_t PopupNodeMenu() = 0;
    virtual void PopupPrompt(const std::string& text) = 0;

    // File dialogs: return the chosen full path, empty when cancelled.
    virtual std::string OpenFileDialog(const FileDialogSettings& settings) = 0;
    virtual std::string SaveFileDialog(const FileDialogSettings& settings) = 0;

    virtual void SetBusyCursor(bool busy) = 0;

    // Other windows, shown modally.
    virtual void RunNewGameDialog() = 0;
    virtual void ShowHallOfFame() = 0;

    // Ends the program at once, without any closing steps.
    virtual void EndProgram() = 0;
};

} // namespace mesk
