// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Alternativen" as its user waits for it: from creating the
// window until its first result is painted (E24, pairs), and from a change
// of U2 (one keystroke, with the typing pause) until the updated result is
// painted (E192, pairs, 10 % window). Wall time; offscreen Qt unless
// QT_QPA_PLATFORM says otherwise.

#include "ui/finder/finder_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

FinderPrefill Request(int series) {
    return {"12", "3.3", "100000", series, true};
}

void WaitForResultPainted(FinderWindow& window) {
    QEventLoop loop;
    const QMetaObject::Connection done =
        QObject::connect(&window, &FinderWindow::ResultShown, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(done);
    window.repaint(); // paints table and chart now, not at the next idle moment
}

void BM_OpenUntilFirstResultPainted_E24Pairs(benchmark::State& state) {
    for (auto _ : state) {
        FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
        window.show();
        window.Prefill(Request(24));
        WaitForResultPainted(window);
    }
}
BENCHMARK(BM_OpenUntilFirstResultPainted_E24Pairs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KeystrokeToUpdatedResult_E192Pairs(benchmark::State& state) {
    FinderWindow window(nullptr, dravelin::texts::Language::kGerman);
    window.show();
    window.Prefill(Request(192));
    WaitForResultPainted(window);
    auto* u2 = window.findChild<QLineEdit*>(QStringLiteral("FinderU2"));
    bool other = false;
    for (auto _ : state) {
        other = !other;
        u2->setText(other ? QStringLiteral("3.31") : QStringLiteral("3.3"));
        WaitForResultPainted(window);
    }
}
BENCHMARK(BM_KeystrokeToUpdatedResult_E192Pairs)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
