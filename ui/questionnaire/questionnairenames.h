#pragma once

// The questionnaire window's object names, the one place they are spelled.
// They are the window's outward names: the help pages, the tests, the smoke
// scripts and assistive technology find the controls by them, so they stay
// as they have always been whatever the code calls the controls.

namespace QuestionnaireNames {

inline constexpr char kWindow[] = "response";
inline constexpr char kScrollArea[] = "scrollArea";
inline constexpr char kContent[] = "content";
inline constexpr char kSubjectFrame[] = "Frame2";
inline constexpr char kSubjectNumber[] = "subjnumber";
inline constexpr char kSubjectSpinner[] = "spin1";
inline constexpr char kNameLabel[] = "Label4";
inline constexpr char kName[] = "Nome";
inline constexpr char kSurnameLabel[] = "Label5";
inline constexpr char kSurname[] = "Cognome";
inline constexpr char kJobLabel[] = "Label6";
inline constexpr char kJob[] = "qualifica";
inline constexpr char kAgeLabel[] = "Label7";
inline constexpr char kAge[] = "eta";
inline constexpr char kCarNumberLabel[] = "Panel3D1";
inline constexpr char kCarNumber[] = "WaveNumber";
inline constexpr char kCarNameLabel[] = "Label1";
inline constexpr char kCarName[] = "Panel3D2";
inline constexpr char kGrid[] = "Grid1";
inline constexpr char kPrevious[] = "Precedente";
inline constexpr char kNext[] = "Successivo";
inline constexpr char kResults[] = "Risultati";
inline constexpr char kExit[] = "Fine";

} // namespace QuestionnaireNames
