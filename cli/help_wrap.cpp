// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/help_wrap.h"

namespace dravelin::cli {

std::string WrapLines(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\n') {
            wrapped += '\n';
            lineLength = 0;
            ++at;
            continue;
        }
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find_first_of(" \n", at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(at, end - at);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
        at = end;
    }
    return wrapped;
}

void WrapOptionDescriptions(CLI::App& command, std::size_t width) {
    const std::size_t names = command.get_formatter()->get_column_width();
    const std::size_t room = width > names + 20 ? width - names : 20;
    for (CLI::Option* option : command.get_options()) {
        option->description(WrapLines(option->get_description(), room));
    }
}

} // namespace dravelin::cli
