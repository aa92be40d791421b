/*
 * Stands in for the window front end. Each override either appends a line to Events, stores the
 * shown value in a map keyed by control or menu name, or takes the next scripted answer from its
 * queue. Tests fill the queues before the call that asks, then compare Events with expected lines
 * and read Labels, LabelColors and the menu maps for what a window would show.
 */
#pragma once
// A front end for tests: records every call as one line of text and answers questions, input
// boxes, popups and file dialogs from scripted queues (unscripted questions answer No/empty/0).

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/Frontend.h"

namespace mesk::testing {

class RecordingFrontend : public Frontend {
  public:
    // One line per logged call in call order, such as "Message[Title|Information] text"; label,
    // visibility and menu setters are not logged here.
    std::vector<std::string> Events;

    // Each queue is used front first, one entry per call; when empty, Ask gives false, InputBox an
    // empty string and PopupNodeMenu 0.
    std::deque<bool> Answers;
    std::deque<std::string> InputAnswers;
    std::deque<int16_t> PopupAnswers;
    std::deque<std::string> FileAnswers;
    // Runs in place of the real new-game dialog.
    std::function<void()> NewGameDialog;

    // The last value set for each name; later calls overwrite earlier ones.
    std::map<std::string, std::string> Labels;
    std::map<std::string, int16_t> LabelColors;
    std::map<std::string, bool> Visible;
    std::map<std::string, bool> MenuVisible;
    std::map<std::string, bool> MenuChecked;
    std::map<std::string, std::string> MenuCaptions;
    std::string Caption;
    // Counts of the last ShowCounts call with a positive node count.
    BoardCounts LastCounts;
    bool Ended = false;

    // Only the events that start with the given prefix, in order.
    std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : Events) {
            // rfind from position 0 matches only at the start; an empty prefix keeps every event.
            if (e.rfind(prefix, 0) == 0) {
                out.push_back(e);
            }
        }
        return out;
    }

    void Message(const std::string& text, const std::string& title, MsgIcon icon) override {
        Events.push_back("Message[" + title + "|" + IconName(icon) + "] " + text);
    }
    // The logged line ends with the answer given, and "|defaultNo" appears only when set, e.g.
    // "Ask[Quit|Question|defaultNo] Sure? -> No".
    bool Ask(const std::string& text, const std::string& title, MsgIcon icon,
             bool defaultNo) override {
        bool answer = false;
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        Events.push_back("Ask[" + title + "|" + IconName(icon) + (defaultNo ? "|defaultNo" : "") +
                         "] " + text + " -> " + (answer ? "Yes" : "No"));
        return answer;
    }
    // The preset is logged but never returned: an unscripted box answers empty, not the preset.
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& preset) override {
        std::string answer;
        if (!InputAnswers.empty()) {
            answer = InputAnswers.front();
            InputAnswers.pop_front();
        }
        Events.push_back("Input[" + title + "|" + preset + "] " + prompt + " -> " + answer);
        return answer;
    }
    void Beep() override { Events.push_back("Beep"); }

    void ClearMap() override { Events.push_back("ClearMap"); }
    void RedrawWeb() override { Events.push_back("RedrawWeb"); }
    void DrawNode(int16_t node) override { Events.push_back("DrawNode " + std::to_string(node)); }
    void ShowHint(int16_t node) override { Events.push_back("Hint " + std::to_string(node)); }

    // The panel as the window shows it, by its labels' names, and the names' colours as palette
    // codes: white, or light red and light blue when lit.
    void ShowCounts(const BoardCounts& c, int16_t nodeCount) override {
        // A call with zero nodes still rewrites the labels but keeps LastCounts, so a finished
        // game's final counts stay readable.
        if (nodeCount > 0) {
            LastCounts = c; // the end of a game shows zeros after the last claim's counts
        }
        Labels["LblP1Captured"] = std::to_string(c.P1Captured);
        Labels["LblP1Potential"] = std::to_string(c.P1Potential);
        // Totals are captured plus potential, e.g. 3 and 4 give "7".
        Labels["LblP1Total"] = std::to_string(c.P1Captured + c.P1Potential);
        Labels["LblP2Captured"] = std::to_string(c.P2Captured);
        Labels["LblP2Potential"] = std::to_string(c.P2Potential);
        Labels["LblP2Total"] = std::to_string(c.P2Captured + c.P2Potential);
        Labels["LblFree"] = std::to_string(c.Free);
        Labels["LblNeutral"] = std::to_string(c.Neutral);
        // The grand total is the node count given, not a sum of the counts.
        Labels["LblGrandTotal"] = std::to_string(nodeCount);
    }
    void ShowPlayers(const std::string& difficulty, const std::string& player1,
                     const std::string& player2) override {
        Labels["LblDifficulty"] = difficulty;
        Labels["lblPlayer1"] = player1;
        Labels["lblPlayer2"] = player2;
    }
    void ShowPlayerName(int16_t player, bool lit) override {
        // Unlit is 15; lit is 12 for player 1 and 9 otherwise. Any player other than 1 is stored
        // under lblPlayer2.
        LabelColors[player == 1 ? "lblPlayer1" : "lblPlayer2"] = !lit ? 15 : player == 1 ? 12 : 9;
    }

    void SetCaption(const std::string& text) override {
        Caption = text;
        Events.push_back("Caption " + text);
    }
    void SetLabelText(const std::string& control, const std::string& text) override {
        Labels[control] = text;
    }
    void SetControlVisible(const std::string& control, bool visible) override {
        Visible[control] = visible;
    }
    void SetMenuVisible(const std::string& menu, bool visible) override {
        MenuVisible[menu] = visible;
    }
    void SetMenuChecked(const std::string& menu, bool checked) override {
        MenuChecked[menu] = checked;
    }
    void SetMenuCaption(const std::string& menu, const std::string& caption) override {
        MenuCaptions[menu] = caption;
    }

    int16_t PopupNodeMenu() override {
        int16_t choice = 0;
        if (!PopupAnswers.empty()) {
            choice = PopupAnswers.front();
            PopupAnswers.pop_front();
        }
        Events.push_back("PopupNodeMenu -> " + std::to_string(choice));
        return choice;
    }
    void PopupPrompt(const std::string& text) override { Events.push_back("Prompt " + text); }

    // Open and save dialogs draw from the one FileAnswers queue, so answers must be queued in the
    // order the dialogs come.
    std::string OpenFileDialog(const FileDialogSettings& s) override {
        return FileDialog("Open", s);
    }
    std::string SaveFileDialog(const FileDialogSettings& s) override {
        return FileDialog("Save", s);
    }

    void SetBusyCursor(bool busy) override { Events.push_back(busy ? "Busy on" : "Busy off"); }

    void RunNewGameDialog() override {
        // Logged before the callback runs, so events the callback causes follow this line.
        Events.push_back("NewGameDialog");
        if (NewGameDialog) {
            NewGameDialog();
        }
    }
    void ShowHallOfFame() override { Events.push_back("HallOfFame"); }

    void EndProgram() override {
        Ended = true;
        Events.push_back("EndProgram");
    }

    // Values outside the listed cases also fall through to "None".
    static std::string IconName(MsgIcon icon) {
        switch (icon) {
        case MsgIcon::Information:
            return "Information";
        case MsgIcon::Question:
            return "Question";
        case MsgIcon::Exclamation:
            return "Exclamation";
        case MsgIcon::None:
            break;
        }
        return "None";
    }

  private:
    std::string FileDialog(const char* kind, const FileDialogSettings& s) {
        std::string answer;
        if (!FileAnswers.empty()) {
            answer = FileAnswers.front();
            FileAnswers.pop_front();
        }
        // e.g. "SaveDialog[Save game|*.web|web|T.web] -> T.web", with every settings field logged
        // even when empty.
        Events.push_back(std::string(kind) + "Dialog[" + s.Title + "|" + s.Filter + "|" +
                         s.DefaultExtension + "|" + s.PresetName + "] -> " + answer);
        return answer;
    }
};

} // namespace mesk::testing
