/*
 * Keeps the list of recent files, newest first, and stores it in the settings store under numbered
 * keys. New paths go to the top and push the others down.
 */
#include "app/files/recent_files.h"

#include <QSettings>

namespace quorv {

namespace {

QString Key(int n) { return QString("Recent Files/RecentFile%1").arg(n); }

}  // namespace

void AddRecentFile(RecentFileList& list, const std::string& path) {
    // Gaps left by an edited store are closed first: moving past an empty
    // entry would copy the entry above it twice.
    RecentFileList packed;
    int used = 0;
    for (const std::string& e : list)
        if (!e.empty()) packed[used++] = e;
    list = packed;
    if (list[0] == path) return;
    int found = -1;
    for (int k = 1; k < kRecentFiles && found < 0; ++k)
        if (list[k] == path) found = k;
    // If the path sits at entry 3, entries 0 to 2 each move down one place and fill entry 3. A new
    // path moves entries 0 to 4 down, and the old entry 5 drops off.
    const int last = found >= 0 ? found - 1 : kRecentFiles - 2;
    for (int j = last; j >= 0; --j)
        if (!list[j].empty()) list[j + 1] = list[j];
    list[0] = path;
}

RecentFileList ReadRecentFiles(QSettings& store) {
    RecentFileList list;
    // An empty first key ends the read at once, so the later keys are not read.
    if (store.value(Key(1), QString()).toString().isEmpty()) return list;
    for (int n = 1; n <= kRecentFiles; ++n)
        list[n - 1] = store.value(Key(n), QString()).toString().toStdString();
    return list;
}

void WriteRecentFiles(QSettings& store, const RecentFileList& list) {
    for (int n = 1; n <= kRecentFiles; ++n)
        store.setValue(Key(n), QString::fromStdString(list[n - 1]));
    store.sync();
}

std::string RecentFileCaption(int n, const std::string& path) {
    return "&" + std::to_string(n) + "  " + path;
}

}  // namespace quorv
