#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The layout of the response file, shared by its writer and its reader.
//
//   header         "Place:" record, "Date:" record, empty line,
//                  "N. questions:",<criteria>,"N. cars",<cars>
//                  "N. subjects:",<subjects>
//                  empty line
//   subject block  "Name:", "Surname:", "Job:", "Age:" records,
//   (per subject)  "Subjective responses", heading row, names row,
//                  one answer row per criterion, empty line
//   results        "Results:", heading row, names row, one score row per
//                  criterion, total row (never read back)
//
// A table row is a label cell, then one cell per car. Every line ends with
// CR LF.
namespace kelvra::layout {

inline constexpr std::string_view kLineEnd = "\r\n";

// Cell widths of the table rows, inside the quotes for text cells.
inline constexpr std::size_t kLabelWidth = 50;
inline constexpr std::size_t kNumberWidth = 20;
inline constexpr std::size_t kNameWidth = 18;

inline constexpr std::string_view kPlaceLabel = "Place:";
inline constexpr std::string_view kDateLabel = "Date:";
inline constexpr std::string_view kQuestionsLabel = "N. questions:";
inline constexpr std::string_view kCarsLabel = "N. cars";
inline constexpr std::string_view kSubjectsLabel = "N. subjects:";

// The four detail records of a subject block, in file order.
inline constexpr std::array<std::string_view, 4> kDetailLabels = {
    "Name:", "Surname:", "Job:", "Age:"};
inline constexpr std::string_view kResponsesRecord = "Subjective responses";
inline constexpr std::string_view kHeadingLabel = "Car n.";
inline constexpr std::string_view kNamesLabel = "Car";

inline constexpr std::string_view kResultsRecord = "Results:";
inline constexpr std::string_view kResultHeadingLabel = "car n.";
inline constexpr std::string_view kTotalLabel = "Total score (weighted average)";

// Lines of the header before the first subject block.
inline constexpr int kHeaderLines = 6;

} // namespace kelvra::layout
