#pragma once
// A front end that shows nothing and never waits: every question answers No, every input box,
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
    void SetLabelColor(const std::string&, int16_t) override {}
    int16_t LabelColor(const std::string&) override { return 0; }
    void SetControlVisible(const std::string&, bool) override {}
    void SetMenuVisible(const std::string&, bool) override {}
    void SetMenuChecked(const std::string&, bool) override {}
    void SetMenuCaption(const std::string&, const std::string&) override {}
    int16_t PopupNodeMenu() override { return 0; }
    void PopupPrompt(const std::string&) override {}
    std::string OpenFileDialog(const FileDialogSettings&) override { return ""; }
    std::string SaveFileDialog(const FileDialogSettings&) override { return ""; }
    void WaitSeconds(int16_t) override {}
    void ProcessEvents() override {}
    void SetBusyCursor(bool) override {}
    void PlaySound(const std::string&) override {}
    void RunNewGameDialog() override {}
    void ShowHallOfFame() override {}
    void EndProgram() override {}
};

} // namespace mesk
