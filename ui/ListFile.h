// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace quarvel {

// The list as the file holds it: the core's code page 1252 text as the windows show it (long
// vowels with macrons, a line feed for each CR LF), in UTF-8 with a byte order mark, by which
// spreadsheets know it is UTF-8.
QByteArray ListFileBytes(const std::string& list);

// Writes the bytes to the file at the path through a temporary file beside it, which takes the
// file's name only once it is whole: a write that fails leaves any file of that name as it was.
// Returns the empty text when written, else the reason it was not.
QString WriteListFile(const QString& path, const QByteArray& bytes);

} // namespace quarvel
