// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/value_list.h"

#include "solver/echo_text.h"
#include "solver/finder/finder_request.h"
#include "solver/value_file.h"
#include "solver/value_list.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace dravelin::cli {

namespace {

static_assert(kMaxListValues == finder::kMaxOwnValues,
              "a list holds as many values as the finder takes");

std::string Quoted(const std::string& text) {
    return "'" + EchoText(text) + "'";
}

std::string NotAResistance(const ValueListReading& reading) {
    return Quoted(reading.word) + " is not a positive resistance";
}

std::string TooMany() {
    return "more than " + std::to_string(kMaxListValues) + " values; a list holds at most " +
           std::to_string(kMaxListValues);
}

std::string FileFault(ValueFileFault fault, const std::string& path) {
    switch (fault) {
    case ValueFileFault::kNone:
        break;
    case ValueFileFault::kNotRegularFile:
        return Quoted(path) + " is not a regular file";
    case ValueFileFault::kTooLarge:
        return "the file " + Quoted(path) + " is larger than 1 MiB (" +
               std::to_string(kMaxValueFileBytes) + " bytes), the most a value file may hold";
    case ValueFileFault::kCannotOpen:
    case ValueFileFault::kCannotRead:
        break;
    }
    return "cannot read the file " + Quoted(path);
}

bool ReadListFile(const std::string& path, std::vector<double>& values, std::string& error) {
    const ValueFile file = LoadValueFile(path);
    if (file.fault != ValueFileFault::kNone) {
        error = FileFault(file.fault, path);
        return false;
    }
    ValueListReading reading = ReadValueList(file.bytes);
    const std::string where = EchoText(path) + ", line " + std::to_string(reading.line) + ": ";
    switch (reading.fault) {
    case ValueListFault::kNone:
        values = std::move(reading.values);
        return true;
    case ValueListFault::kBadValue:
        error = where + NotAResistance(reading);
        return false;
    case ValueListFault::kTooManyValues:
        error = where + TooMany();
        return false;
    case ValueListFault::kNoValues:
        error = "the file " + Quoted(path) + " holds no values";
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
        error = "no file " + Quoted(text) + ", and as a list of values: " + NotAResistance(reading);
        return false;
    case ValueListFault::kTooManyValues:
        error = "the list holds " + TooMany();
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
    // A name that exists is a file, whatever its kind; LoadValueFile reads
    // only a regular one and never waits on a FIFO or a device.
    std::error_code ec;
    if (std::filesystem::exists(argument, ec)) {
        return ReadListFile(argument, values, error);
    }
    return ReadInlineList(argument, values, error);
}

} // namespace dravelin::cli
