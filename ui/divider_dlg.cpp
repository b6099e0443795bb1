// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/divider_dlg.h"

#include "solver/calculate_divider.h"
#include "solver/dialog_number.h"
#include "ui/finder/finder_window.h"
#include "ui/info_dlg.h"
#include "ui/platform/data_exchange.h"
#include "ui/platform/resources.h"
#include "ui/platform/system_menu.h"
#include "ui/platform/text_codec.h"
#include "ui/platform/win_app.h"
#include "ui/res/resource.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QShortcut>
#include <QTimer>

#include <array>

namespace {

// The profile entry that keeps the list position of the chosen series.
constexpr const char* kSettingSection = "Setting";
constexpr const char* kSeriesEntry = "Series";

struct SeriesEntry {
    const char* text;
    int size;
};

// Not sorted: an entry's position is its index, and that is what is stored.
constexpr std::array<SeriesEntry, 7> kSeries = {
    {{"3", 3}, {"6", 6}, {"12", 12}, {"24", 24}, {"48", 48}, {"96", 96}, {"192", 192}}};

int PartsAllowed(BOOL pairAllowed) {
    return pairAllowed != 0 ? 2 : 1;
}

// A field's value for the window "Alternativen": a number the dialog accepts
// in a form the window reads too; anything else as typed, so the window marks it.
QString FieldForFinder(const QWidget* field) {
    const auto* edit = qobject_cast<const QLineEdit*>(field);
    if (edit == nullptr) {
        return {};
    }
    const std::optional<double> value = ParseDialogNumber(ToWindows1252(edit->text()));
    return value ? QString::number(*value, 'f', QLocale::FloatingPointShortest)
                 : edit->text().trimmed();
}

bool IsTicked(const QWidget* box) {
    const auto* button = qobject_cast<const QAbstractButton*>(box);
    return button != nullptr && button->isChecked();
}

} // namespace

CDividerDlg::CDividerDlg(CDialog* pParent)
    : CDialog(IDD_DIVIDER, pParent), m_icon(LoadIconResource(IDI_DIVIDER)) {}

CDividerDlg::~CDividerDlg() = default;

void CDividerDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_SERIES, m_seriesList);
    DDX_Text(pDX, IDC_U1, m_u1);
    DDX_Text(pDX, IDC_U2, m_u2);
    DDX_Text(pDX, IDC_R1, m_r1);
    DDX_Text(pDX, IDC_R2, m_r2);
    DDX_Text(pDX, IDC_REPORT, m_report);
    DDX_Text(pDX, IDC_RGES, m_rges);
    DDX_Check(pDX, IDC_PAIR_R1, m_pairR1);
    DDX_Check(pDX, IDC_PAIR_R2, m_pairR2);
}

BOOL CDividerDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        CString infoMenu;
        infoMenu.LoadString(IDS_INFO_MENU);
        if (!infoMenu.IsEmpty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            CString findMenu;
            findMenu.LoadString(IDS_FIND_MENU);
            systemMenu->AppendMenu(MF_STRING, IDM_FIND, findMenu.c_str());
            systemMenu->AppendMenu(MF_STRING, IDM_INFO, infoMenu.c_str());
        }
    }
    auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), GetSafeHwnd());
    QObject::connect(findKey, &QShortcut::activated, GetSafeHwnd(),
                     [this] { OnFindAlternatives(); });

    SetIcon(m_icon, TRUE);
    SetIcon(m_icon, FALSE);

    for (const SeriesEntry& series : kSeries) {
        const int index = m_seriesList.AddString(series.text);
        m_seriesList.SetItemData(index, static_cast<DWORD_PTR>(series.size));
    }
    m_seriesList.SetCurSel(
        static_cast<int>(AfxGetApp()->GetProfileInt(kSettingSection, kSeriesEntry, 0)));
    return TRUE;
}

BOOL CDividerDlg::OnCommand(UINT command) {
    if (command == IDC_CALCULATE) {
        OnCalculate();
        return TRUE;
    }
    return CDialog::OnCommand(command);
}

void CDividerDlg::OnCalculate() {
    // A refused field has been reported; the calculation goes on with the
    // members as they stand.
    UpdateData(TRUE);
    // With no series selected this is CB_ERR (-1), for which the calculation
    // answers with a request to choose a series.
    const int seriesSize = static_cast<int>(m_seriesList.GetItemData(m_seriesList.GetCurSel()));
    m_report = dravelin::CalculateDivider(seriesSize, m_u1, m_u2, m_r1, m_r2, m_rges,
                                          PartsAllowed(m_pairR1), PartsAllowed(m_pairR2));
    UpdateData(FALSE);
}

void CDividerDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_INFO) {
        CInfoDlg about;
        about.DoModal();
    } else if ((nID & 0xFFF0) == IDM_FIND) {
        OnFindAlternatives();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CDividerDlg::OnFindAlternatives() {
    QDialog* dialog = GetSafeHwnd();
    const bool first = m_finder.isNull();
    if (first) {
        m_finder = new FinderWindow(dialog);
        QObject::connect(m_finder, &FinderWindow::HelpRequested, m_finder, [] {
            if (CWinApp* app = AfxGetApp()) {
                app->WinHelp(HID_BASE_RESOURCE + IDD_FINDER);
            }
        });
    }
    // Read from the controls, not through the data exchange: opening the
    // window must not refuse, reset or reformat any of the dialog's fields.
    FinderPrefill values;
    values.u1 = FieldForFinder(GetDlgItem(IDC_U1));
    values.u2 = FieldForFinder(GetDlgItem(IDC_U2));
    values.rges = FieldForFinder(GetDlgItem(IDC_RGES));
    const int series = m_seriesList.GetCurSel();
    if (series >= 0) {
        values.seriesSize = static_cast<int>(m_seriesList.GetItemData(series));
    }
    values.allowPairs = IsTicked(GetDlgItem(IDC_PAIR_R1)) || IsTicked(GetDlgItem(IDC_PAIR_R2));
    m_finder->Prefill(values);
    if (first) {
        m_finder->PlaceBeside(*dialog);
    }
    m_finder->show();
    m_finder->raise();
    m_finder->activateWindow();
    // A window that has only just been mapped may refuse the focus; ask again
    // once it is up.
    QTimer::singleShot(0, m_finder, [finder = m_finder] { finder->activateWindow(); });
}

BOOL CDividerDlg::DestroyWindow() {
    // A profile that cannot be written loses the choice, nothing more.
    AfxGetApp()->WriteProfileInt(kSettingSection, kSeriesEntry, m_seriesList.GetCurSel());
    return CDialog::DestroyWindow();
}
