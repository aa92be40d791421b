#pragma once
// A front end that shows nothing: every question answers No, every input box,
// popup and file dialog comes back empty, and nothing is written. Tools and benchmarks that run
// the rules without a window start from it and override only what they need.

#include <string>

#include "model/Frontend.h"

namespace mesk {

class NullFrontend : public Frontend {
  public:
    void Message(const std::string&, const std::string&, MsgIcon) override {}
    bool Ask(const std::string&, const std::string&, MsgIcon, bool) override { return false; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    void Beep() override {}
    void ClearMap() override {}
    void RedrawWeb() override {}
    void DrawNode(int16_t) override {}
    void SetCaption(const std::string&) override {}
    void SetLabelText(const std::string&, const std::string&) override {}
    void ShowCounts(const BoardCounts&, int16_t) override {}
    void ShowPlayers(const std::string&, const std::string&, const std::string&) override {}
    void ShowPlayerName(int16_t, bool) override {}
    void SetControlVisible(const std::string&, bool) override {}
    void SetMenuVisible(const std::string&, bool) override {}
    void SetMenuChecked(const std::string&, bool) override {}
    void SetMenuCaption(const std::string&, const std::string&) override {}
    int16_t PopupNodeMenu() override { return 0; }
    void PopupPrompt(const std::string&) override {}
    std::string OpenFileDialog(const FileDialogSettings&) override { return ""; }
    std::string SaveFileDialog(const FileDialogSettings&) override { return ""; }
    void SetBusyCursor(bool) override {}
    void RunNewGameDialog() override {}
    void ShowHallOfFame() override {}
    void EndProgram() override {}
};

} // namespace mesk
