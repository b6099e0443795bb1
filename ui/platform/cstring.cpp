#include "cstring.h"

#include "resources.h"

BOOL CString::LoadString(UINT id) {
    for (const StringResource& entry : AfxGetResources().strings) {
        if (entry.id == id) {
            assign(entry.text);
            return TRUE;
        }
    }
    clear();
    return FALSE;
}
