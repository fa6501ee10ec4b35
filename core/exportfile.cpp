#include "exportfile.h"
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace kelvara {

QVariantMap ExportOutcome::toMap() const
{
    return {{QStringLiteral("ok"), ok}, {QStringLiteral("file"), file}, {QStringLiteral("error"), error}};
}

QString exportPath(const QString &target)
{
    const QUrl url(target);
    return url.isLocalFile() ? url.toLocalFile() : target;
}

ExportOutcome writeExportFile(const QString &target, const QByteArray &bytes)
{
    ExportOutcome out;
    const QString path = exportPath(target);
    out.file = QFileInfo(path).fileName();
    if (path.isEmpty()) {
        out.error = QStringLiteral("no file chosen");
        return out;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        out.error = f.errorString();
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace kelvara
