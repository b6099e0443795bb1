// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include "dravelin_version.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char* kHelp =
    "Usage: dravelin [--lang de|en] [--help | --version]\n"
    "\n"
    "Dravelin calculates an unloaded voltage divider of two resistors,\n"
    "U2 = U1 * R2 / (R1 + R2), with the standard resistor series E3 to E192.\n"
    "It opens the window \"Dravelinsteiler\" (\"Voltage divider\" in English);\n"
    "F1 there shows its help.\n"
    "\n"
    "Options:\n"
    "  --lang de|en   the language of the windows and the help: German or\n"
    "                 English; without it the locale chooses (LANGUAGE,\n"
    "                 LC_ALL, LC_MESSAGES, LANG): German for a German\n"
    "                 locale, C, POSIX or none, else English\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and the licence and exit\n"
    "\n"
    "The window needs a display. Without one, run it in a virtual X server\n"
    "(xvfb-run dravelin), or calculate on the command line with dravelin-cli,\n"
    "which also finds dividers, snaps values to a series and writes CSV\n"
    "(man dravelin-cli).\n"
    "\n"
    "The chosen series is kept in ~/.config/Dravelin/Dravelin.INI, the finder\n"
    "window's mode and fields in ~/.config/Dravelin/Alternativen.ini.\n";

constexpr const char* kLicence =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

QtMessageHandler g_qtMessages = nullptr;

void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt ends with a fatal error when no platform plugin could open the
    // display; before the application object is made that is all it can be.
    if (type == QtFatalMsg && QCoreApplication::startingUp()) {
        ReportNoDisplay(stderr);
        std::_Exit(kStartExitNoDisplay);
    }
    if (g_qtMessages != nullptr) {
        g_qtMessages(type, context, text);
    }
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::optional<std::string_view> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
}

dravelin::texts::Language LanguageOfEnvironment() {
    return dravelin::texts::LanguageOfLocale(
        {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
}

// The value of `--lang` in argv[i] ("--lang=en"), or of argv[i + 1] after a
// bare "--lang" (an empty text when it is missing), with i moved past it.
std::optional<std::string_view> LangValue(int argc, char** argv, int& i) {
    constexpr std::string_view kOption = "--lang";
    const std::string_view argument = argv[i];
    if (argument == kOption) {
        return ++i < argc ? std::string_view(argv[i]) : std::string_view();
    }
    if (argument.starts_with(kOption) && argument[kOption.size()] == '=') {
        return argument.substr(kOption.size() + 1);
    }
    return std::nullopt;
}

int Print(std::FILE* out, const char* text) {
    const bool written = std::fputs(text, out) >= 0;
    return std::fflush(out) == 0 && written && std::ferror(out) == 0 ? kStartExitSuccess
                                                                     : kStartExitOutputError;
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return Print(out, kHelp);
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            const std::string text = std::string("dravelin ") + DRAVELIN_VERSION + "\n" + kLicence;
            return Print(out, text.c_str());
        }
    }
    return std::nullopt;
}

std::optional<dravelin::texts::Language> ChooseLanguage(int argc, char** argv, std::FILE* err) {
    std::optional<dravelin::texts::Language> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::optional<std::string_view> value = LangValue(argc, argv, i);
        if (!value) {
            continue;
        }
        chosen = dravelin::texts::LanguageOfCode(*value);
        if (!chosen) {
            std::fprintf(err, "dravelin: --lang takes de or en, not \"%.*s\"\n",
                         static_cast<int>(value->size()), value->data());
            return std::nullopt;
        }
    }
    return chosen ? chosen : LanguageOfEnvironment();
}

void ReportNoDisplay(std::FILE* err) {
    const char* display =
        IsSet("DISPLAY") ? std::getenv("DISPLAY") : std::getenv("WAYLAND_DISPLAY");
    const std::string reason = display != nullptr && *display != '\0'
                                   ? std::string("the display ") + display + " cannot be reached"
                                   : std::string("no display is set (DISPLAY, WAYLAND_DISPLAY)");
    std::fprintf(err,
                 "dravelin: no window can be opened: %s; start it as \"xvfb-run dravelin\", or "
                 "calculate on the command line with dravelin-cli.\n",
                 reason.c_str());
}

bool DisplayIsNamed() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

void ReportFailedDisplayAtStart() {
    g_qtMessages = qInstallMessageHandler(StartUpMessages);
}
