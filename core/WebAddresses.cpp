#include "core/WebAddresses.h"

#include "core/AppFolder.h"

namespace kestrova::web {

QUrl makerSiteBase()
{
    // Fixed at build time: nothing the user or the environment gives may move it.
    QString hosted = QStringLiteral(KESTROVA_SITE_BASE_URL);
    if (!hosted.isEmpty()) {
        if (!hosted.endsWith(u'/'))
            hosted += u'/';
        const QUrl base(hosted, QUrl::StrictMode);
        if (base.isValid() && !base.isRelative())
            return base;
    }
    return QUrl::fromLocalFile(AppFolder() + QStringLiteral("/Web/"));
}

QUrl makerPage(QStringView fileName)
{
    return makerSiteBase().resolved(QUrl(fileName.toString()));
}

} // namespace kestrova::web
