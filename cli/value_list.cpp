// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/value_list.h"

#include "solver/value_list.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace dravelin::cli {

namespace {

std::string NotAResistance(const ValueListReading& reading) {
    return "'" + reading.word + "' is not a positive resistance";
}

bool ReadListFile(const std::string& path, std::vector<double>& values, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the file '" + path + "'";
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        error = "cannot read the file '" + path + "'";
        return false;
    }
    ValueListReading reading = ReadValueList(text);
    switch (reading.fault) {
    case ValueListFault::kNone:
        values = std::move(reading.values);
        return true;
    case ValueListFault::kBadValue:
        error = path + ", line " + std::to_string(reading.line) + ": " + NotAResistance(reading);
        return false;
    case ValueListFault::kNoValues:
        error = "the file '" + path + "' holds no values";
        return false;
    }
    return false;
}

bool ReadInlineList(const std::string& text, std::vector<double>& values, std::string& error) {
    ValueListReading reading = ReadValueLine(text);
    switch (reading.fault) {
    case ValueListFault::kNone:
        values = std::move(reading.values);
        return true;
    case ValueListFault::kBadValue:
        error = "no file '" + text + "', and as a list of values: " + NotAResistance(reading);
        return false;
    case ValueListFault::kNoValues:
        error = "the list holds no values";
        return false;
    }
    return false;
}

} // namespace

bool ReadListArgument(const std::string& argument, std::vector<double>& values,
                      std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(argument, ec)) {
        return ReadListFile(argument, values, error);
    }
    if (std::filesystem::exists(argument, ec)) {
        error = "'" + argument + "' is not a regular file";
        return false;
    }
    return ReadInlineList(argument, values, error);
}

} // namespace dravelin::cli
