#pragma once

#include <string>

class QImage;
class QString;

// The page the printer would get (paintImageOnPage, ui/kit) as a PDF file,
// written in full or not at all (OutputFile); on failure the reason is put
// in error. fileName is the name as the system spells it
// (QFile::encodeName).
bool writeImagePdf(const std::string &fileName, const QImage &image, QString *error);
