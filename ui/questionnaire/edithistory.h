#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// The operator's changes to answers, subject details and car names, newest
// last, each with what it replaced, so that they can be taken back one by one
// (Ctrl+Z). The oldest go once more than kKept are held.
class EditHistory
{
public:
    enum class Kind { Answer, Detail, CarName };
    struct Edit
    {
        Kind kind = Kind::Answer;
        int car = 0;      // Answer, CarName
        int subject = 0;  // Answer, Detail
        int item = 0;     // the criterion (Answer) or the detail field (Detail)
        int choice = 0;   // the answer it replaced
        std::string text; // the detail or car name it replaced
    };
    static constexpr std::size_t kKept = 1000;

    void add(Edit edit);
    std::optional<Edit> takeLast();
    std::size_t size() const { return edits_.size(); }

private:
    std::deque<Edit> edits_;
};
