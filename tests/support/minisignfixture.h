#pragma once
// Keys and signatures made at test time by the real minisign tool.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kelvara::test {

struct MinisignKey {
    QTemporaryDir dir;
    bool ok = false;
    QString pubPath() const { return dir.filePath("key.pub"); }
    QString secPath() const { return dir.filePath("key.sec"); }

    MinisignKey()
    {
        QProcess p;
        p.start("minisign", {"-G", "-W", "-p", pubPath(), "-s", secPath()});
        ok = p.waitForFinished(20000) && p.exitCode() == 0;
    }
    // The public key as the update configuration carries it: the Base64
    // text of the key file.
    QString configKey() const
    {
        QFile f(pubPath());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toBase64()) : QString();
    }
    // Signs `data` (prehashed by default, legacy on request) and returns
    // the .minisig text.
    QString sign(const QByteArray &data, const QString &trusted = "timestamp:1 file:kelvara", bool legacy = false) const
    {
        const QString file = dir.filePath("payload.bin");
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(data);
        f.close();
        QStringList args = {"-S", "-s", secPath(), "-m", file, "-t", trusted, "-x", file + ".minisig"};
        if (legacy)
            args << "-l";
        QProcess p;
        p.start("minisign", args);
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return {};
        QFile sig(file + ".minisig");
        return sig.open(QIODevice::ReadOnly) ? QString::fromUtf8(sig.readAll()) : QString();
    }
};

inline QString base64(const QString &text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

// The trusted comment of a release signature: what the file is.
inline QString releaseComment(const QString &version, const QString &platform, const QString &product = "kelvara")
{
    return QStringLiteral("timestamp:1765790000\tfile:kelvara-%1\tproduct:%2\tversion:%1\tplatform:%3")
        .arg(version, product, platform);
}

} // namespace kelvara::test
