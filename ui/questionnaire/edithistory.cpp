/*
 * Keeps a bounded undo list: add drops the oldest edit once kKept are held, and takeLast removes
 * and returns the newest.
 */
#include "ui/questionnaire/edithistory.h"

#include <utility>

void EditHistory::add(Edit edit)
{
    if (edits_.size() == kKept)
        edits_.pop_front();
    edits_.push_back(std::move(edit));
}

std::optional<EditHistory::Edit> EditHistory::takeLast()
{
    if (edits_.empty())
        return std::nullopt;
    Edit last = std::move(edits_.back());
    edits_.pop_back();
    return last;
}
