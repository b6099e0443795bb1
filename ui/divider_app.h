#pragma once

#include "win_app.h"

// The application: runs the main dialog and ends with it.
class CDividerApp : public CWinApp {
public:
    CDividerApp();
    ~CDividerApp() override;

    BOOL InitInstance() override;

protected:
    // Its one command: the help key.
    BOOL OnCommand(UINT command) override;
};
