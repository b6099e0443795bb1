#include "info_dlg.h"

#include "resource.h"

CInfoDlg::CInfoDlg() : CDialog(IDD_INFO) {}

CInfoDlg::~CInfoDlg() = default;

// The about box only shows its texts.
void CInfoDlg::DoDataExchange(CDataExchange* /*pDX*/) {}
