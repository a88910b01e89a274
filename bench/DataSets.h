// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Synthetic data sets of the sizes an editor may hand the reader, written as real files.

#include <string>
#include <vector>

namespace quarvel::bench {

// The whole file, and a file written whole; each throws naming the file when it cannot.
std::string ReadAll(const std::string& path);
void Write(const std::string& path, const std::string& content);

// Writes quarvel.txt into folder (made when missing): 21 paragraphs of about 500 KB each, half
// notes and half Latin text, made of the shipped reading's own notes lines (with their marks)
// and Latin lines, each kind repeated in order; each line ended by end (CR LF unless given).
void WriteLongParagraphs(const std::string& folder, const std::string& end = "\r\n");

// Writes quarvel.txt into folder (made when missing): 10 million short lines and no marker.
// Returns the offset at which the notes of paragraph 1 grow past the largest section.
std::size_t WriteShortLines(const std::string& folder);

// A text of about size bytes in lines of ordinary length with long-vowel marks and capitals,
// for the per-line work.
std::string MarkedText(std::size_t size);

} // namespace quarvel::bench
