#pragma once

#include <array>

class QWidget;

namespace kestrova {

class ConsolePage;
class DesktopServices;

// When the views of the pages are about to be thrown away.
enum class ViewsDiscarded
{
    WindowCloses,
    RestoreRebuilds
};

// Before the views are thrown away: when a games view or an accessories editor of any page
// holds text not yet saved, asks once, naming the pages and lists, whether to save them all,
// discard them or cancel. Save All saves each list as its button does, and a failed save
// shows its message as there. True when the views may go: nothing was unsaved, the user
// chose Discard, or every save succeeded. False on Cancel (or the box closed) and when a save
// failed; nothing is thrown away then. For a restore, restoring is the page whose lists the
// backups replace: the question says that its changes are lost even when saved.
bool settleUnsavedLists(DesktopServices& desktop, QWidget* parent,
                        const std::array<ConsolePage*, 3>& pages, ViewsDiscarded when,
                        const ConsolePage* restoring = nullptr);

} // namespace kestrova
