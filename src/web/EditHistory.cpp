/*
 * Records each edit of the Spinner's web as a step, and replays it backwards for undo and forwards
 * for redo. Small edits (add, move, link, delete a node) carry only what they change; whole-web
 * edits carry snapshots of the board, path and title from before and after. UndoEdit and RedoEdit
 * check a step against the tables with StepFits before applying it. They then move the step
 * between the undo and redo stacks, and AfterStep updates the changed flag, the caption and the
 * drawing. Both tables keep a record 0 that no number names, so their sizes must be one more than
 * NodeCount and LinkCount, and numbers run from 1.
 */
#include "web/EditHistory.h"

#include <utility>

#include "web/Editor.h"
#include "web/MainWindowModes.h"
#include "web/WebGeometry.h"

namespace mesk {
namespace {

void Restore(ProgramState& state, const WebSnapshot& web) {
    state.Board = web.Board;
    state.WebPath = web.WebPath;
    state.WebTitle = web.WebTitle;
}

// Takes the step back. The tables are exactly as the step left them, so the records it names are
// where it put them.
void ApplyBackwards(ProgramState& state, const EditStep& step) {
    switch (step.Kind) {
    case EditKind::AddNode:
        // The added node was appended, so it is the last record; any link to it came later and is
        // undone before this step.
        state.Board.Nodes.pop_back();
        --state.Board.NodeCount;
        break;
    case EditKind::MoveNode: {
        // NodeNumber was range-checked by StepFits; only the coordinates go back.
        WebNode& node = state.Board.Nodes[static_cast<size_t>(step.NodeNumber)];
        node.X = step.FromX;
        node.Y = step.FromY;
        break;
    }
    case EditKind::AddLink:
        state.Board.Links.pop_back();
        --state.Board.LinkCount;
        break;
    case EditKind::DeleteNode: {
        const int16_t k = step.NodeNumber;
        // k may be NodeCount + 1 when the deleted node was the last one; the insert then appends.
        state.Board.Nodes.insert(state.Board.Nodes.begin() + k, step.Node);
        ++state.Board.NodeCount;
        // The links that stayed were renumbered down past k; they go back up, then the node's own
        // links return to their old numbers, lowest first, so every later one lands in place.
        for (size_t i = 1; i < state.Board.Links.size(); ++i) {
            WebLink& link = state.Board.Links[i];
            if (link.Node1 >= k) {
                ++link.Node1;
            }
            if (link.Node2 >= k) {
                ++link.Node2;
            }
        }
        // Example: node 3 was deleted with link 4 (nodes 2 and 3), and link 5 (nodes 4 and 5)
        // became link 4 (nodes 3 and 4). Undo lifts it back to nodes 4 and 5, then inserts the old
        // link 4 at number 4, which pushes it back to 5.
        for (const auto& [number, link] : step.RemovedLinks) {
            state.Board.Links.insert(state.Board.Links.begin() + number, link);
        }
        // Recounted from the table, so the count matches whatever was inserted.
        state.Board.LinkCount = static_cast<int16_t>(state.Board.Links.size() - 1);
        break;
    }
    case EditKind::SnapToGrid:
    case EditKind::NewWeb:
    case EditKind::LoadWeb:
    case EditKind::Generate:
        Restore(state, *step.Before);
        break;
    }
}

void ApplyForwards(ProgramState& state, const EditStep& step) {
    switch (step.Kind) {
    case EditKind::AddNode:
        state.Board.Nodes.push_back(step.Node);
        ++state.Board.NodeCount;
        break;
    case EditKind::MoveNode:
        // The step holds the node as it was after the move, so the whole record is put back, not
        // just X and Y.
        state.Board.Nodes[static_cast<size_t>(step.NodeNumber)] = step.Node;
        break;
    case EditKind::AddLink:
        state.Board.Links.push_back(step.Link);
        ++state.Board.LinkCount;
        break;
    case EditKind::DeleteNode:
        // The node goes first, then its links through RemoveLinksOf with the same number;
        // ApplyBackwards undoes both.
        state.Board.Nodes.erase(state.Board.Nodes.begin() + step.NodeNumber);
        --state.Board.NodeCount;
        RemoveLinksOf(state, step.NodeNumber);
        break;
    case EditKind::SnapToGrid:
    case EditKind::NewWeb:
    case EditKind::LoadWeb:
    case EditKind::Generate:
        Restore(state, *step.After);
        break;
    }
}

// Whether the step can be applied to the tables as they are. Every edit of the Spinner's web is
// recorded, so this always holds; should some future path change the tables behind the history's
// back, the history is dropped rather than reach outside them.
bool StepFits(const ProgramState& state, const EditStep& step, bool backwards) {
    // Checked for every kind: with table sizes out of step with the counts, no number in a step is
    // sure to name the right record.
    if (state.Board.Nodes.size() != static_cast<size_t>(state.Board.NodeCount) + 1 ||
        state.Board.Links.size() != static_cast<size_t>(state.Board.LinkCount) + 1) {
        return false;
    }
    switch (step.Kind) {
    case EditKind::AddNode:
        // Backwards needs a node to pop; forwards needs room for one more below MaxTableCount.
        return backwards ? state.Board.NodeCount >= 1 : state.Board.NodeCount < MaxTableCount;
    case EditKind::MoveNode:
        return step.NodeNumber >= 1 && step.NodeNumber <= state.Board.NodeCount;
    case EditKind::AddLink:
        return backwards ? state.Board.LinkCount >= 1 : state.Board.LinkCount < MaxTableCount;
    case EditKind::DeleteNode: {
        if (!backwards) {
            return step.NodeNumber >= 1 && step.NodeNumber <= state.Board.NodeCount;
        }
        // Backwards, the number may be one past the end (a deleted last node), and both tables
        // need room for what returns.
        if (step.NodeNumber < 1 || step.NodeNumber > state.Board.NodeCount + 1 ||
            state.Board.NodeCount >= MaxTableCount ||
            state.Board.LinkCount + step.RemovedLinks.size() > static_cast<size_t>(MaxTableCount)) {
            return false;
        }
        // Each link goes back at its old number, lowest first: none may lie beyond the end.
        size_t links = static_cast<size_t>(state.Board.LinkCount);
        // Example: with LinkCount 3 and removed links 2 and 5, 2 is within 4 and the table grows
        // to 4, then 5 is within 5, so both fit; a lone 6 would not.
        for (const auto& [number, link] : step.RemovedLinks) {
            if (number < 1 || static_cast<size_t>(number) > links + 1) {
                return false;
            }
            ++links;
        }
        return true;
    }
    case EditKind::SnapToGrid:
    case EditKind::NewWeb:
    case EditKind::LoadWeb:
    case EditKind::Generate:
        // Whole-web steps need only both snapshots, since restoring replaces the tables outright.
        return step.Before != nullptr && step.After != nullptr;
    }
    // Reached only for a Kind outside the enumerators.
    return false;
}

bool ChangesNames(const EditStep& step) {
    // Only whole-web steps carry snapshots, so any other step gives false.
    return step.Before && step.After &&
           (step.Before->WebPath != step.After->WebPath ||
            step.Before->WebTitle != step.After->WebTitle);
}

// What undo and redo share once the tables are right: the pending edit ends (its node number may
// name another node now), the flag follows the history, the caption follows the web's name.
void AfterStep(ProgramState& state, Frontend& fe, const EditStep& step) {
    // Set from the history rather than toggled, so undoing back to a saved or opening point reads
    // as unchanged.
    state.Editor.WebChanged = HistoryOf(state).Changed();
    if (ChangesNames(step)) {
        SetMainCaption(state, fe);
    }
    fe.RedrawWeb();
}

const EditHistory* HistoryIfAny(const ProgramState& state) {
    // Unlike HistoryOf, this never creates a history, so the const queries below leave the state
    // as it is.
    return state.Editor.History.get();
}

} // namespace

WebSnapshot TakeSnapshot(const ProgramState& state) {
    return WebSnapshot{state.Board, state.WebPath, state.WebTitle};
}

std::string EditName(EditKind kind) {
    switch (kind) {
    case EditKind::AddNode:
        return "Add Node";
    case EditKind::MoveNode:
        return "Move Node";
    case EditKind::AddLink:
        return "Connect";
    case EditKind::DeleteNode:
        return "Delete Node";
    case EditKind::SnapToGrid:
        return "Snap to Grid";
    case EditKind::NewWeb:
        return "New";
    case EditKind::LoadWeb:
        return "Load";
    case EditKind::Generate:
        return "Generate Web";
    }
    // Reached only for a Kind outside the enumerators.
    return "";
}

void EditHistory::Record(EditStep step) {
    // Ids rise with each record, so each id names one point of the history; Changed compares the
    // saved ids with the current one.
    step.Id = nextId_++;
    undo_.push_back(std::move(step));
    // A new edit after an undo drops the redo branch, because those steps no longer follow from
    // the tables.
    redo_.clear();
}

EditStep EditHistory::PopUndo() {
    // Called only after CanUndo holds; the stack must not be empty.
    EditStep step = std::move(undo_.back());
    undo_.pop_back();
    return step;
}

EditStep EditHistory::PopRedo() {
    // Called only after CanRedo holds; the stack must not be empty.
    EditStep step = std::move(redo_.back());
    redo_.pop_back();
    return step;
}

bool EditHistory::Changed() const {
    const uint64_t now = CurrentId();
    // Counts as unchanged at the opening point, or when the latest undo step was recorded with
    // CleanAfter; back() is reached only when the current point is not the opening one.
    if (now == OpeningId || undo_.back().CleanAfter) {
        return false;
    }
    // A save made at exactly this point, under any path, also counts as unchanged.
    for (const auto& [path, id] : saved_) {
        if (id == now) {
            return false;
        }
    }
    return true;
}

EditHistory& HistoryOf(ProgramState& state) {
    // Created on first use.
    if (!state.Editor.History) {
        state.Editor.History = std::make_shared<EditHistory>();
    }
    return *state.Editor.History;
}

void ForgetEdits(ProgramState& state) {
    // A fresh, empty history: nothing from before can be undone or redone.
    state.Editor.History = std::make_shared<EditHistory>();
}

void RecordAddNode(ProgramState& state) {
    EditStep step;
    step.Kind = EditKind::AddNode;
    // Called after the node was appended, so it copies the last record.
    step.Node = state.Board.Nodes.back();
    HistoryOf(state).Record(std::move(step));
}

void RecordMoveNode(ProgramState& state, int16_t n, int16_t fromX, int16_t fromY) {
    const WebNode& node = state.Board.Nodes[static_cast<size_t>(n)];
    // Called after the move, with the old coordinates; the step keeps the new record for redo.
    if (node.X == fromX && node.Y == fromY) {
        return; // put down where it was: nothing to take back
    }
    EditStep step;
    step.Kind = EditKind::MoveNode;
    step.NodeNumber = n;
    step.Node = node;
    step.FromX = fromX;
    step.FromY = fromY;
    HistoryOf(state).Record(std::move(step));
}

void RecordAddLink(ProgramState& state) {
    EditStep step;
    step.Kind = EditKind::AddLink;
    step.Link = state.Board.Links.back();
    HistoryOf(state).Record(std::move(step));
}

void RecordDeleteNode(ProgramState& state, int16_t k, const WebNode& node,
                      std::vector<std::pair<int16_t, WebLink>> removedLinks) {
    EditStep step;
    step.Kind = EditKind::DeleteNode;
    step.NodeNumber = k;
    step.Node = node;
    step.RemovedLinks = std::move(removedLinks);
    HistoryOf(state).Record(std::move(step));
}

void RecordWholeWeb(ProgramState& state, EditKind kind, WebSnapshot before, bool cleanAfter) {
    // before must be taken with TakeSnapshot ahead of the change; after is taken here from the
    // state as it is now.
    auto after = std::make_shared<WebSnapshot>(TakeSnapshot(state));
    // A whole-web action that changed nothing leaves no step, so the redo stack is not cleared
    // either.
    if (*after == before) {
        return;
    }
    EditStep step;
    step.Kind = kind;
    step.Before = std::make_shared<const WebSnapshot>(std::move(before));
    step.After = std::move(after);
    step.CleanAfter = cleanAfter;
    HistoryOf(state).Record(std::move(step));
}

void MarkWebSaved(ProgramState& state, const std::string& path) {
    HistoryOf(state).MarkSaved(path);
}

void UndoEdit(ProgramState& state, Frontend& fe) {
    // A move or link still waiting is the player's latest action: taking it back is the whole
    // of this undo, and the edits before it stay.
    if (EditPending(state)) {
        state.Editor.EndPending();
        fe.RedrawWeb();
        return;
    }
    EditHistory& history = HistoryOf(state);
    if (!history.CanUndo()) {
        return;
    }
    // A step that no longer fits drops the whole history and leaves the tables untouched.
    if (!StepFits(state, history.NextUndo(), true)) {
        ForgetEdits(state);
        return;
    }
    EditStep step = history.PopUndo();
    ApplyBackwards(state, step);
    history.PushRedo(std::move(step));
    // The step just moved is the one the redo stack now shows.
    AfterStep(state, fe, history.NextRedo());
}

void RedoEdit(ProgramState& state, Frontend& fe) {
    // A pending move or link is dropped before the redo; in undo, cancelling it is the whole
    // action.
    state.Editor.EndPending();
    EditHistory& history = HistoryOf(state);
    if (!history.CanRedo()) {
        return;
    }
    if (!StepFits(state, history.NextRedo(), false)) {
        ForgetEdits(state);
        return;
    }
    EditStep step = history.PopRedo();
    ApplyForwards(state, step);
    history.PushUndo(std::move(step));
    AfterStep(state, fe, history.NextUndo());
}

bool EditPending(const ProgramState& state) {
    return state.Editor.MovePending || state.Editor.LinkPending;
}

bool CanUndo(const ProgramState& state) {
    const EditHistory* history = HistoryIfAny(state);
    // A pending edit can be cancelled even before any history exists.
    return EditPending(state) || (history != nullptr && history->CanUndo());
}

bool CanRedo(const ProgramState& state) {
    const EditHistory* history = HistoryIfAny(state);
    return history != nullptr && history->CanRedo();
}

std::string UndoCaption(const ProgramState& state) {
    // A pending link is named before a pending move when both are set.
    if (state.Editor.LinkPending) {
        return "Cancel Link";
    }
    if (state.Editor.MovePending) {
        return "Cancel Move";
    }
    // Pending edits returned above, so CanUndo can hold here only through the history, and History
    // is not null.
    return CanUndo(state) ? "Undo " + EditName(state.Editor.History->NextUndo().Kind) : "Undo";
}

std::string RedoCaption(const ProgramState& state) {
    return CanRedo(state) ? "Redo " + EditName(state.Editor.History->NextRedo().Kind) : "Redo";
}

} // namespace mesk
