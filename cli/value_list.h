// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace dravelin::cli {

// Reads a list of resistances for --values and --exclude. `argument` is the
// list itself, written on one line (as "1k,4k7,22k"), when it reads as one;
// otherwise it names a file. So "1k" is always the value, and a file whose
// name reads as values is named with a path that does not ("./1k"). A file must be a regular one of
// at most 1 MiB (solver/value_file.h), and a list holds at most 5000 values. The syntax of the
// list, in a file with lines and "#" comments, is that of solver/value_list.h. True and the values
// in the order written; false and a message (naming the line of a file) for an unreadable file, a
// bad value or a list without any value.
bool ReadListArgument(const std::string& argument, std::vector<double>& values, std::string& error);

} // namespace dravelin::cli
