#pragma once
// The Spinner's undo and redo. Each edit records only what it changed: the node it added or
// moved, the link it added, the node it deleted with every link it had and their places in the
// tables, or the whole web before and after for New, Load, Generate and Snap to Grid. Undo and
// redo apply those records to the tables, so a web brought back is the same record for record,
// and a file saved from it the same byte for byte.
//
// The history belongs to the open main window: it starts empty each time the window opens.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk {

// A whole web with the names it is known by.
struct WebSnapshot {
    Web Board;
    std::string WebPath;
    std::string WebTitle;

    bool operator==(const WebSnapshot&) const = default;
};

WebSnapshot TakeSnapshot(const ProgramState& state);

enum class EditKind {
    AddNode,
    MoveNode,
    AddLink,
    DeleteNode,
    SnapToGrid,
    NewWeb,
    LoadWeb,
    Generate
};

// The name of an edit in the Undo and Redo captions ("Undo Delete Node").
std::string EditName(EditKind kind);

struct EditStep {
    EditKind Kind = EditKind::AddNode;
    // AddNode and DeleteNode: the node's record; MoveNode: its record after the move.
    WebNode Node;
    int16_t NodeNumber = 0; // MoveNode, DeleteNode
    int16_t FromX = 0;      // MoveNode: where the node was
    int16_t FromY = 0;
    WebLink Link; // AddLink
    // DeleteNode: the links that went with the node, each with its number in the table before the
    // delete, in table order.
    std::vector<std::pair<int16_t, WebLink>> RemovedLinks;
    // Whole-web steps.
    std::shared_ptr<const WebSnapshot> Before;
    std::shared_ptr<const WebSnapshot> After;
    // The web after this step has nothing that could be lost (New): it counts as unchanged.
    bool CleanAfter = false;
    uint64_t Id = 0;
};

class EditHistory {
  public:
    // A new edit: appended, and every step that could have been redone is dropped.
    void Record(EditStep step);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    const EditStep& NextUndo() const { return undo_.back(); }
    const EditStep& NextRedo() const { return redo_.back(); }
    // Moves the top step from one stack to the other; the caller applies it to the tables.
    EditStep PopUndo();
    EditStep PopRedo();
    void PushUndo(EditStep step) { undo_.push_back(std::move(step)); }
    void PushRedo(EditStep step) { redo_.push_back(std::move(step)); }

    // The web as it is now is what the file holds (saved there or loaded from there).
    void MarkSaved(const std::string& path) { saved_[path] = CurrentId(); }
    // Whether the web as it is now has changes that are in no file: it is not the web last saved
    // in or loaded from any file, nor an empty web with nothing to lose.
    bool Changed() const;
    size_t UndoCount() const { return undo_.size(); }
    size_t RedoCount() const { return redo_.size(); }

  private:
    // The web before any step is the empty one of a freshly opened window.
    static constexpr uint64_t OpeningId = 0;
    uint64_t CurrentId() const { return undo_.empty() ? OpeningId : undo_.back().Id; }

    std::vector<EditStep> undo_;
    std::vector<EditStep> redo_;
    uint64_t nextId_ = OpeningId + 1;
    // Each file with the step whose web it holds.
    std::map<std::string, uint64_t> saved_;
};

// The history of the state's web, made on first use.
EditHistory& HistoryOf(ProgramState& state);
// A fresh, empty history: the main window has just opened with an empty web.
void ForgetEdits(ProgramState& state);

// What the editor operations call once they have changed the tables.
void RecordAddNode(ProgramState& state);
void RecordMoveNode(ProgramState& state, int16_t n, int16_t fromX, int16_t fromY);
void RecordAddLink(ProgramState& state);
void RecordDeleteNode(ProgramState& state, int16_t k, const WebNode& node,
                      std::vector<std::pair<int16_t, WebLink>> removedLinks);
// A whole-web edit, nothing recorded when the web did not change.
void RecordWholeWeb(ProgramState& state, EditKind kind, WebSnapshot before,
                    bool cleanAfter = false);
// After a save that was written, or a load of a file as it is.
void MarkWebSaved(ProgramState& state, const std::string& path);

// Ctrl+Z: a pending move or link is ended and nothing more; otherwise the last step is taken
// back. Ctrl+Y: a pending move or link is ended and the last step undone is done again. Both set
// WebChanged from the history and redraw; nothing happens when there is nothing to undo or redo.
void UndoEdit(ProgramState& state, Frontend& fe);
void RedoEdit(ProgramState& state, Frontend& fe);

// Whether a move or link is waiting for its second click.
bool EditPending(const ProgramState& state);
// Undo can also end a pending move or link when there is no step to take back.
bool CanUndo(const ProgramState& state);
bool CanRedo(const ProgramState& state);
// "Cancel Link" or "Cancel Move" while one is pending; "Undo" when there is nothing to undo,
// otherwise "Undo " and the step's name; the same for Redo without the pending edits.
std::string UndoCaption(const ProgramState& state);
std::string RedoCaption(const ProgramState& state);

} // namespace mesk
