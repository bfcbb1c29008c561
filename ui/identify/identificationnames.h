#pragma once

// The identification window's object names, the one place they are spelled.
// They are the window's outward names: the help pages, the tests, the smoke
// scripts and assistive technology find the controls by them, so they stay
// as they have always been whatever the code calls the controls.

namespace IdentificationNames {

inline constexpr char kWindow[] = "Identify";
inline constexpr char kBanner[] = "Label4";
inline constexpr char kHeading[] = "Label5";
inline constexpr char kLocalizationFrame[] = "Frame1";
inline constexpr char kSiteLabel[] = "Label1";
inline constexpr char kSite[] = "Luogo";
inline constexpr char kDateLabel[] = "Label2";
inline constexpr char kDate[] = "Datario";
inline constexpr char kTestDataFrame[] = "Frame2";
inline constexpr char kSubjectCountLabel[] = "Label8";
inline constexpr char kSubjectCount[] = "Nsubjects";
inline constexpr char kCarCountLabel[] = "Label3";
inline constexpr char kCarCount[] = "Nauto";
inline constexpr char kOverwrite[] = "Overwrite";
inline constexpr char kAppend[] = "append";
inline constexpr char kFileNameFrame[] = "Frame3";
inline constexpr char kFileName[] = "filename";
inline constexpr char kBrowse[] = "Command2";
inline constexpr char kHelp[] = "Command3";
inline constexpr char kOk[] = "Command1";

} // namespace IdentificationNames
