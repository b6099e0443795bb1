// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/data_exchange.h"

#include "solver/dialog_number.h"
#include "ui/platform/cdialog.h"
#include "ui/platform/combo_box.h"
#include "ui/platform/message_box.h"
#include "ui/platform/resources.h"
#include "ui/platform/text_codec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Texts this long are always written; shorter ones only when they differ,
// so an unchanged field keeps its caret and does not flicker.
constexpr qsizetype kAlwaysReplacedLength = 256;

QString ControlText(const QWidget* control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) {
        return line->text();
    }
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control)) {
        return box->toPlainText();
    }
    return {};
}

void SetControlText(QWidget* control, const QString& text) {
    if (text.size() < kAlwaysReplacedLength && ControlText(control) == text) {
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(text);
    }
}

} // namespace

QWidget* CDataExchange::PrepareCtrl(int id) {
    m_lastControl = m_pDlgWnd->GetDlgItem(id);
    m_lastIsEdit = false;
    return m_lastControl;
}

QWidget* CDataExchange::PrepareEditCtrl(int id) {
    PrepareCtrl(id);
    m_lastIsEdit = true;
    return m_lastControl;
}

void CDataExchange::Fail() {
    if (m_lastControl != nullptr && m_lastIsEdit) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(m_lastControl)) {
            line->selectAll();
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(m_lastControl)) {
            box->selectAll();
        }
    }
    throw DataExchangeRefused{};
}

void DDX_Control(CDataExchange* pDX, int id, CComboBox& control) {
    if (!control.IsAttached()) {
        control.Attach(qobject_cast<QComboBox*>(pDX->PrepareCtrl(id)));
    }
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    QWidget* field = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate == FALSE) {
        SetControlText(field, QString::fromStdString(FormatDialogNumber(value)));
        return;
    }
    const std::optional<double> read = ParseDialogNumber(ToWindows1252(ControlText(field)));
    if (!read) {
        AfxMessageBox(kNotANumberString, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = *read;
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    QWidget* field = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate == FALSE) {
        SetControlText(field, FromWindows1252(value));
    } else {
        value = ToWindows1252(ControlText(field));
    }
}

void DDX_Check(CDataExchange* pDX, int id, BOOL& value) {
    auto* box = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(id));
    if (box == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate != FALSE) {
        value = box->checkState() == Qt::Checked ? 1 : 0;
        return;
    }
    if (value < 0 || value > 2) {
        value = 0;
    }
    box->setCheckState(value == 1   ? Qt::Checked
                       : value == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}
