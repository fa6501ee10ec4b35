/*
 * Turns the command line into one run of the program and an exit code. A raw scan of the arguments
 * picks the mode before an application object exists: a sound check, a data command without a
 * window, or the interface, which may end in a screenshot. The chosen mode then builds its
 * application object, parses the same option set properly and opens its host. Results go to stdout
 * and problems to stderr. The code is 0 on success, 1 when the work failed, 2 for unusable
 * arguments, a store that does not open or a failed --click, and 3 when QML warned during a
 * screenshot.
 */
#include "cli.h"
#include "appcontext.h"
#include "apphost.h"
#include "audioout.h"
#include "components/gamesession.h"
#include "core/backup.h"
#include "core/exportfile.h"
#include "core/i18n.h"
#include "core/routes.h"
#include "core/sessionexport.h"
#include "core/sessionstore.h"
#include "core/sound/soundservice.h"
#include "core/sqlitestore.h"
#include "core/statistics.h"
#include "core/virtualtime.h"
#include "data/catalogue.h"
#include "data/detailsschema.h"
#include "kelvara_version.h"
#include "router.h"
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>

namespace kelvara {

namespace {

// The text leaves as UTF-8 whatever the locale, and the flush keeps its order against stderr when
// both go to the same place.
void out(const QString &text)
{
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Kept apart from out() so that JSON printed on stdout can be piped on without messages mixed into
// it.
void err(const QString &text)
{
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Works on the bare argv because the answers decide which application class is built and which
// platform it loads, and QCommandLineParser gets its arguments from an application. The name has
// to be a whole argument, dashes included; index 0, the program's path, is skipped.
bool hasArg(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return true;
    return false;
}

// Shared by the three places that parse, so they accept the same options. An option takes a value
// only when it has a third string here (DIR, FILE); --stats has none, which is why its game id is
// a positional argument.
void addOptions(QCommandLineParser &p)
{
    p.setApplicationDescription(QStringLiteral("Kelvara — cognitive training and self-assessment"));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("version"), QStringLiteral("Print the version and exit.")},
        {QStringLiteral("data-dir"), QStringLiteral("Use DIR instead of the per-user data folder."),
         QStringLiteral("DIR")},
        {QStringLiteral("route"), QStringLiteral("Open this route first, e.g. /games/schulte?size=6."),
         QStringLiteral("PATH")},
        {QStringLiteral("lang"), QStringLiteral("Interface language for this run (en, ru, es, pt, hi, zh, de)."),
         QStringLiteral("CODE")},
        {QStringLiteral("dark"), QStringLiteral("Use the dark theme for this run.")},
        {QStringLiteral("profile"), QStringLiteral("Switch to this training profile first (stored), e.g. chess."),
         QStringLiteral("ID")},
        {QStringLiteral("screenshot"), QStringLiteral("Render the route offscreen, write a PNG and exit."),
         QStringLiteral("FILE")},
        {QStringLiteral("window-size"), QStringLiteral("Window size for the screenshot, e.g. 1280x900."),
         QStringLiteral("WxH")},
        {QStringLiteral("click"),
         QStringLiteral("Before the screenshot, press these items in turn (object names, comma-separated; "
                        "@start starts a play with the current settings, @step makes one demonstration "
                        "move, @solve plays the running game to its end, @wait:MS lets MS milliseconds of the games' "
                        "clock pass)."),
         QStringLiteral("NAMES")},
        {QStringLiteral("virtual-time"),
         QStringLiteral("Run the games' clock and timers virtually, so that @solve plays a whole "
                        "run at once with the times a real play would have.")},
        {QStringLiteral("now"),
         QStringLiteral("Run as if the date and time were WHEN (ISO 8601; UTC unless it carries an offset), "
                        "e.g. 2026-12-16T08:00:00Z: for screenshots of a given day."),
         QStringLiteral("WHEN")},
        {QStringLiteral("export-backup"), QStringLiteral("Write a backup document of all data to FILE."),
         QStringLiteral("FILE")},
        {QStringLiteral("import-backup"), QStringLiteral("Restore the backup document in FILE."),
         QStringLiteral("FILE")},
        {QStringLiteral("sessions"), QStringLiteral("Print every stored session as a JSON array.")},
        {QStringLiteral("export-sessions"),
         QStringLiteral("Write every stored session to FILE: CSV for a .csv name (details flattened to one "
                        "column per field), else a JSON array."),
         QStringLiteral("FILE")},
        {QStringLiteral("export-trials"),
         QStringLiteral("Write the per-trial record of every reaction-time session to FILE as CSV."),
         QStringLiteral("FILE")},
        {QStringLiteral("stats"), QStringLiteral("Print the statistics of every game, or of GAME_ID, as JSON.")},
        {QStringLiteral("write-codebook"),
         QStringLiteral("Write the codebook of the exports (every column and details key, with its type, unit, "
                        "meaning and names in the seven languages) to DIR as codebook.csv and codebook.md."),
         QStringLiteral("DIR")},
        {QStringLiteral("sound-check"), QStringLiteral("Play every sound once on the audio output and describe it.")},
    });
    // This only feeds the help text: the parser does not limit positional arguments, so
    // runDataCommand() counts them itself.
    p.addPositionalArgument(QStringLiteral("GAME_ID"), QStringLiteral("With --stats: one game's statistics."),
                            QStringLiteral("[GAME_ID]"));
}

// The codebook's two forms, written into a folder that exists.
int writeCodebook(const QString &dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
        err(QStringLiteral("Cannot write the codebook: %1 is no folder").arg(dir));
        return 1;
    }
    // The files are written in this order and the first failure ends the loop, so a failed
    // codebook.md leaves the new codebook.csv in place.
    for (const auto &[name, text] : {std::pair{QStringLiteral("codebook.csv"), data::codebookCsv()},
                                     std::pair{QStringLiteral("codebook.md"), data::codebookMarkdown()}}) {
        const ExportOutcome w = writeExportFile(QDir(dir).filePath(name), text.toUtf8());
        if (!w.ok) {
            err(QStringLiteral("Cannot write %1: %2").arg(QDir(dir).filePath(name), w.error));
            return 1;
        }
    }
    out(QStringLiteral("Codebook written to %1").arg(dir));
    return 0;
}

// Expects runProgram() to have checked that exactly one data command is set and that it is not
// --write-codebook. The branches return one after the other, and whatever falls through them is
// --stats.
int runDataCommand(QCommandLineParser &p)
{
    DataHost host;
    QString e;
    if (!host.open(p.value(QStringLiteral("data-dir")), &e)) {
        err(e);
        return 2;
    }
    SessionStore &sessions = *host.sessions();
    if (p.isSet(QStringLiteral("export-backup"))) {
        const QString file = p.value(QStringLiteral("export-backup"));
        const BackupWrite w =
            writeBackupFile(*host.store(), QStringLiteral(KELVARA_VERSION), *host.context().wall, exportPath(file));
        if (!w.ok) {
            err(QStringLiteral("Cannot write %1: %2").arg(file, w.error));
            return 1;
        }
        // An oversized backup is still a written one: the warning goes to stderr and the exit code
        // stays 0. An empty tooLargeKey means that the document as a whole is over its limit;
        // otherwise it names the single value that is. The divisions turn bytes into the MB shown.
        if (w.tooLargeToRestore)
            err(w.tooLargeKey.isEmpty()
                    ? QStringLiteral("Warning: the backup is larger than %1 MB; --import-backup will refuse it")
                          .arg(kMaxBackupBytes / (1024 * 1024))
                    : QStringLiteral("Warning: %1 is larger than %2 MB; --import-backup will refuse this backup")
                          .arg(w.tooLargeKey)
                          .arg(kMaxBackupValueBytes / (1024 * 1024)));
        out(QStringLiteral("Backup written to %1").arg(file));
        return 0;
    }
    if (p.isSet(QStringLiteral("import-backup"))) {
        // The reasons read in the language the interface would use.
        const QString language = host.startLanguageFor(p.value(QStringLiteral("lang")));
        const RestoreResult r =
            restoreBackupFile(*host.store(), p.value(QStringLiteral("import-backup")), QStringLiteral(KELVARA_VERSION),
                              *host.context().wall, QDir(host.dataDir()).filePath(QStringLiteral("backups")));
        if (!r.ok) {
            err(QStringLiteral("Import error: ") + r.message(language));
            return 1;
        }
        out(QStringLiteral("Restored %1 records: %2").arg(r.restored).arg(r.keys.join(QStringLiteral(", "))));
        out(QStringLiteral("The data as it was before is kept in %1").arg(r.safetyCopy));
        return 0;
    }
    if (p.isSet(QStringLiteral("export-sessions"))) {
        const QString file = p.value(QStringLiteral("export-sessions"));
        const HistoryExport w = exportSessions(sessions, file);
        if (!w.outcome.ok) {
            err(QStringLiteral("Cannot write %1: %2").arg(file, w.outcome.error));
            return 1;
        }
        // The two strings go into one arg() call, which fills both places in a single pass. With
        // chained calls a file named "a%3.csv" would have its own %3 replaced by the codebook's
        // name.
        out(QStringLiteral("%1 sessions written to %2 (codebook: %3)").arg(w.sessions).arg(file, w.codebook));
        return 0;
    }
    if (p.isSet(QStringLiteral("export-trials"))) {
        const QString file = p.value(QStringLiteral("export-trials"));
        const HistoryExport w = exportTrials(sessions, file);
        if (!w.outcome.ok) {
            err(QStringLiteral("Cannot write %1: %2").arg(file, w.outcome.error));
            return 1;
        }
        out(QStringLiteral("%1 trials of %2 sessions written to %3 (codebook: %4)")
                .arg(w.trials)
                .arg(w.sessions)
                .arg(file, w.codebook));
        return 0;
    }
    if (p.isSet(QStringLiteral("sessions"))) {
        // The sessions are written straight to a device instead of being gathered into one string
        // for out(). Closing this QFile flushes stdout but does not close it, since the handle was
        // opened elsewhere.
        QFile stdOut;
        if (!stdOut.open(stdout, QIODevice::WriteOnly) || !writeSessionsJson(sessions, stdOut)) {
            err(QStringLiteral("Cannot read the sessions"));
            return 1;
        }
        // Goes through the same QFile as the JSON: its buffer may still hold the end of the array,
        // and a newline sent by out() could overtake it.
        stdOut.write("\n");
        return 0;
    }
    // --stats
    const QStringList pos = p.positionalArguments();
    if (pos.size() > 1) {
        err(QStringLiteral("--stats takes at most one game id"));
        return 2;
    }
    if (pos.isEmpty()) {
        QJsonArray arr;
        for (const auto &s : sessions.getAllStats())
            arr.append(s.toJson());
        // Indented JSON already ends in a newline and out() adds one, so the text is trimmed to
        // avoid a blank last line.
        out(QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Indented)).trimmed());
        return 0;
    }
    const QString id = pos.first();
    // An id passes when the catalogue lists it, or when it has this form and stored statistics
    // exist under it. So a game that is not in the catalogue can still be queried as long as its
    // sessions are there, while a mistyped id gets an error instead of empty figures.
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9_]+$"));
    bool known = data::gameIds().contains(id);
    if (!known && valid.match(id).hasMatch())
        for (const auto &s : sessions.getAllStats())
            known = known || s.gameType == id;
    if (!known) {
        err(QStringLiteral("Unknown game id: %1").arg(id));
        return 2;
    }
    out(QString::fromUtf8(QJsonDocument(sessions.getStats(id).toJson()).toJson(QJsonDocument::Indented)).trimmed());
    return 0;
}

// Depth first, a parent before its children, and the first match wins, so with duplicate names the
// earlier item in child order is taken. A hidden item ends the search of its whole subtree; null
// means that nothing visible has the name.
QQuickItem *findVisible(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *c : children)
        if (QQuickItem *f = findVisible(c, name))
            return f;
    return nullptr;
}

// A press and release at a point of the window, as the pointer sends them.
void click(QQuickWindow *w, const QPointF &scene)
{
    // The window is the receiver, so its local position and the scene position are the same point;
    // only the global one has to be mapped.
    const QPointF global = w->mapToGlobal(scene);
    QMouseEvent press(QEvent::MouseButtonPress, scene, scene, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    // The buttons argument is the state after the event: left is held after the press, none after
    // the release. sendEvent() delivers at once, so both have been handled when click() returns.
    QMouseEvent release(QEvent::MouseButtonRelease, scene, scene, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Presses a named item of the window as a pointer would, starts a play
// ("@start"), makes one demonstration move ("@step") or plays the running
// game to its end ("@solve").
bool performAction(QQuickWindow *w, const QString &name, QString *problem)
{
    // On false, *problem holds the reason and the caller stops the sequence; on true it is left
    // untouched.
    if (!w) {
        *problem = QStringLiteral("no window");
        return false;
    }
    if (name.startsWith(QLatin1String("@wait:"))) {
        bool ok = false;
        // Six characters is the length of "@wait:", so "@wait:1500" gives 1500. A missing or
        // non-numeric count clears ok, and the ceiling is ten minutes.
        const int ms = name.mid(6).toInt(&ok);
        if (!ok || ms < 0 || ms > 600000) {
            *problem = QStringLiteral("@wait takes milliseconds, 0 to 600000");
            return false;
        }
        // With virtual time the games' clock is moved on by ms without really waiting. Otherwise a
        // local event loop runs for that long, so timers and animations go on while this call
        // blocks; a plain sleep would freeze them.
        const AppContext *ctx = AppContext::of(qmlEngine(w->contentItem()));
        if (ctx && ctx->virtualTime)
            ctx->virtualTime->advance(ms);
        else {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }
    if (name == QLatin1String("@start") || name == QLatin1String("@solve") || name == QLatin1String("@step")) {
        GameSession *g = GameSession::find(w->contentItem());
        if (!g) {
            *problem = QStringLiteral("no game on this screen");
            return false;
        }
        // @start is refused while a play runs, whereas @step and @solve need one. A usable
        // sequence is therefore "@start,@step,@step,@solve".
        if (name == QLatin1String("@start")) {
            if (g->phase() == GameSession::Playing) {
                *problem = QStringLiteral("a play is already running");
                return false;
            }
            g->start();
            return true;
        }
        if (g->phase() != GameSession::Playing) {
            *problem = QStringLiteral("no play is running");
            return false;
        }
        if (name == QLatin1String("@step")) {
            if (!g->demoStep()) {
                *problem = QStringLiteral("the game has no move to make now");
                return false;
            }
            return true;
        }
        if (!g->playToEnd()) {
            *problem = QStringLiteral("the game could not be played to its end");
            return false;
        }
        return true;
    }
    QQuickItem *it = findVisible(w->contentItem(), name);
    if (!it) {
        *problem = QStringLiteral("no visible item of that name");
        return false;
    }
    // Scroll the item into view first, as a user would.
    for (QQuickItem *p = it->parentItem(); p; p = p->parentItem()) {
        // The test by class name needs no private Qt header and also matches list and grid views,
        // which derive from Flickable. Only the nearest such ancestor is scrolled.
        if (!p->inherits("QQuickFlickable"))
            continue;
        QQuickItem *content = p->property("contentItem").value<QQuickItem *>();
        if (!content)
            break;
        // Measured in the content item's coordinates, the ones contentY uses, so the item's edges
        // compare directly with the visible span from y to y + height.
        const QRectF r = it->mapRectToItem(content, QRectF(0, 0, it->width(), it->height()));
        const double y = p->property("contentY").toDouble();
        // Content shorter than the view would give a negative limit; the floor of 0 also keeps the
        // clamp's bounds in order.
        const double maxY = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        // An item already in full view is not moved; otherwise its centre is brought to the middle
        // of the view, within the scroll range. In a view 600 high over 1500 of content, an item
        // from 1000 to 1040 gives 1020 - 300 = 720. One from 1460 to 1500 gives 1180, held to the
        // limit of 900.
        if (r.top() < y || r.bottom() > y + p->height())
            p->setProperty("contentY", std::clamp(r.center().y() - p->height() / 2, 0.0, maxY));
        break;
    }
    // Work queued by the scroll runs before the item's position is read; the press would otherwise
    // aim at a point that may still shift.
    QCoreApplication::processEvents();
    const QPointF scene = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
    // The scroll above is vertical and covers one view only, so the centre can still lie off the
    // window, for example to the side.
    if (!QRectF(0, 0, w->width(), w->height()).contains(scene)) {
        *problem = QStringLiteral("the item is outside the window");
        return false;
    }
    click(w, scene);
    return true;
}

// Plays every motif, a combo and two melody notes, then reports the output.
int runSoundCheck(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    addOptions(p);
    p.parse(app.arguments());
    DataHost host;
    QString e;
    if (!host.open(p.value(QStringLiteral("data-dir")), &e)) {
        err(e);
        return 2;
    }
    sound::SoundService &s = *host.sound();
    if (!s.soundEnabled())
        out(QStringLiteral("Sound is switched off in the settings; playing anyway for the check."));
    s.setSoundEnabled(true);
    QStringList names = sound::motifs().keys();
    names.sort();
    // The whole schedule is laid out before the event loop starts, 700 ms apart. With ten motifs
    // they start at 0 to 6300 ms, the combo follows at 7000 and the report at 8500. Each callback
    // copies its name, because the loop variable is gone by the time it runs.
    int delay = 0;
    for (const QString &name : std::as_const(names)) {
        QTimer::singleShot(delay, &app, [&s, name] {
            s.play(name);
            out(QStringLiteral("played ") + name);
        });
        delay += 700;
    }
    QTimer::singleShot(delay, &app, [&s] {
        s.combo(3);
        out(QStringLiteral("played sndCombo 3"));
    });
    // The report comes last because the output opens on the first sound; asked earlier, describe()
    // would find no driver and say "no audio output". The 1500 ms let the combo sound before the
    // program quits. A missing output is reported in the text, not in the exit code.
    QTimer::singleShot(delay + 1500, &app, [&app, &host] {
        out(QStringLiteral("Audio output: ") + host.audio()->describe());
        app.quit();
    });
    app.exec();
    return 0;
}

// At most five digits a side keeps toInt() from overflowing, and the range check then narrows each
// side to 100 to 8000: "1280x900" passes, while "99x900" fits the pattern but is refused. *size
// may already be overwritten when the result is false.
bool parseSize(const QString &text, QSize *size)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    *size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return size->width() >= 100 && size->height() >= 100 && size->width() <= 8000 && size->height() <= 8000;
}

} // namespace

// The order matters here: mode, platform and application names are settled first, then one
// application object is built for the chosen mode.
int runProgram(int argc, char **argv)
{
    // These commands run under QCoreApplication and so need no display. Help and version belong
    // here too, so they work on a machine without one.
    const bool data = hasArg(argc, argv, "--export-backup") || hasArg(argc, argv, "--import-backup")
                      || hasArg(argc, argv, "--sessions") || hasArg(argc, argv, "--stats")
                      || hasArg(argc, argv, "--export-sessions") || hasArg(argc, argv, "--export-trials")
                      || hasArg(argc, argv, "--write-codebook") || hasArg(argc, argv, "--version")
                      || hasArg(argc, argv, "--help") || hasArg(argc, argv, "-h");
    const bool screenshot = hasArg(argc, argv, "--screenshot");
    // Qt reads this variable while QGuiApplication is being constructed, so it has to be set
    // before that. A platform the user has already chosen is kept.
    if (screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Set ahead of the branches so that the modes share one identity, and with it the same
    // per-user data folder, which is named after the application identifier.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral(KELVARA_APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVARA_VERSION));

    if (hasArg(argc, argv, "--sound-check"))
        return runSoundCheck(argc, argv);

    if (data) {
        QCoreApplication app(argc, argv);
        QCommandLineParser p;
        addOptions(p);
        // parse() reports back where process() would print and exit by itself, so the exit codes
        // stay under this function's control.
        if (!p.parse(app.arguments())) {
            err(p.errorText());
            return 2;
        }
        if (p.isSet(QStringLiteral("help"))) {
            out(p.helpText());
            return 0;
        }
        if (p.isSet(QStringLiteral("version"))) {
            out(QStringLiteral("Kelvara " KELVARA_VERSION));
            return 0;
        }
        // Exactly one command may be given: --stats with --sessions counts 2 and is refused. The
        // count can also be 0, since in "--route --stats" the raw scan sees --stats while the
        // parser takes it as the route's value.
        int commands = 0;
        for (const char *c : {"export-backup", "import-backup", "sessions", "export-sessions", "export-trials", "stats",
                              "write-codebook"})
            commands += p.isSet(QLatin1String(c)) ? 1 : 0;
        if (commands != 1) {
            err(QStringLiteral("Give one of --export-backup, --import-backup, --sessions, --export-sessions, "
                               "--export-trials, --stats or --write-codebook"));
            return 2;
        }
        // Handled before runDataCommand() because the codebook is made from the program's own
        // descriptions and needs no store opened.
        if (p.isSet(QStringLiteral("write-codebook")))
            return writeCodebook(p.value(QStringLiteral("write-codebook")));
        return runDataCommand(p);
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral(KELVARA_PRODUCT_NAME));
    QGuiApplication::setDesktopFileName(QStringLiteral(KELVARA_APP_ID));
    QCommandLineParser p;
    addOptions(p);
    if (!p.parse(app.arguments())) {
        err(p.errorText());
        return 2;
    }
    HostOptions o;
    o.dataDir = p.value(QStringLiteral("data-dir"));
    // value() is empty for an option that was not given, which would wipe out the default route
    // "/".
    if (p.isSet(QStringLiteral("route")))
        o.route = p.value(QStringLiteral("route"));
    o.language = p.value(QStringLiteral("lang"));
    // Empty is allowed and leaves the choice to the stored or system language; a wrong code stops
    // the run instead of quietly falling back to another language.
    if (!o.language.isEmpty() && !isLanguage(o.language)) {
        err(QStringLiteral("Unknown language: %1 (use en, es, pt, hi, zh, de or ru)").arg(o.language));
        return 2;
    }
    o.dark = p.isSet(QStringLiteral("dark"));
    o.profile = p.value(QStringLiteral("profile"));
    o.virtualTime = p.isSet(QStringLiteral("virtual-time"));
    if (p.isSet(QStringLiteral("now"))) {
        QDateTime when = QDateTime::fromString(p.value(QStringLiteral("now")), Qt::ISODate);
        if (!when.isValid()) {
            err(QStringLiteral("--now takes an ISO 8601 date and time, e.g. 2026-12-16T08:00:00Z"));
            return 2;
        }
        // A time without an offset is parsed as local time; setTimeSpec() relabels it as UTC
        // without moving the clock. So "2026-12-16T08:00:00" stays 08:00 UTC, while
        // "2026-12-16T08:00:00+03:00" keeps its offset and becomes 05:00 UTC below.
        if (when.timeSpec() == Qt::LocalTime)
            when.setTimeSpec(Qt::UTC);
        o.wallTime = when.toUTC();
    }
    // Without the option windowSize stays invalid, which the host reads as the default, maximised
    // window.
    if (p.isSet(QStringLiteral("window-size")) && !parseSize(p.value(QStringLiteral("window-size")), &o.windowSize)) {
        err(QStringLiteral("--window-size takes WIDTHxHEIGHT, e.g. 1280x900"));
        return 2;
    }
    if (screenshot) {
        // Checked before the host starts, so that a mistyped route ends in an error and not in a
        // picture of some other screen.
        if (!resolveRoute(o.route).known()) {
            err(QStringLiteral("Unknown route: %1").arg(o.route));
            return 2;
        }
        // A fixed size instead of the maximised default, so the picture's size does not depend on
        // the screen.
        if (!o.windowSize.isValid())
            o.windowSize = QSize(1280, 900);
    }

    // Declared after app and so destroyed before it: the engine and window must go while the
    // application object still exists.
    AppHost host;
    QString e;
    if (!host.start(o, &e)) {
        err(QStringLiteral("Kelvara could not start: ") + e);
        return 1;
    }
    if (!screenshot)
        return app.exec();

    // Screenshot: press the items asked for, let the screen settle
    // (transitions, animations, images), then grab the window.
    const QString file = p.value(QStringLiteral("screenshot"));
    int code = 0;
    // Skipping empty parts makes a missing --click an empty list and tolerates a trailing comma.
    QStringList clicks = p.value(QStringLiteral("click")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Both are declared before they are filled because nextClick refers to itself and to capture.
    // The lambdas hold references to these locals, which stay valid because app.exec() below
    // returns before they go out of scope.
    std::function<void()> nextClick;
    std::function<void()> capture;
    // Takes one action per timer turn, so the event loop can bring up the screen that one press
    // opens before the next name is looked up.
    nextClick = [&]() {
        if (clicks.isEmpty()) {
            QTimer::singleShot(1200, &app, capture);
            return;
        }
        const QString name = clicks.takeFirst().trimmed();
        QString problem;
        if (!performAction(host.window(), name, &problem)) {
            err(QStringLiteral("--click %1: %2").arg(name, problem));
            // Quitting without scheduling capture means that a failed action leaves no picture of
            // a half-finished sequence.
            code = 2;
            app.quit();
            return;
        }
        QTimer::singleShot(500, &app, nextClick);
    };
    capture = [&]() {
        QQuickWindow *w = host.window();
        // A warning outranks the picture: the file is not written, so a screen with QML errors
        // cannot pass for a good screenshot.
        if (!host.warnings().isEmpty()) {
            err(QStringLiteral("QML reported warnings:\n") + host.warnings().join(QLatin1Char('\n')));
            code = 3;
        } else if (!w) {
            err(QStringLiteral("No window to capture"));
            code = 1;
        } else {
            const QImage img = w->grabWindow();
            // The format is named outright, so the file is a PNG whatever its suffix.
            if (img.isNull() || !img.save(file, "PNG")) {
                err(QStringLiteral("Cannot write %1").arg(file));
                code = 1;
            }
        }
        app.quit();
    };
    // With presses to make, the first screen gets 700 ms to appear. Two actions then run at about
    // 700 and 1200 ms, the empty list is seen at 1700 and the window is grabbed at 2900, plus the
    // time the actions take. Without any, the grab comes after 1200 ms.
    QTimer::singleShot(clicks.isEmpty() ? 0 : 700, &app, nextClick);
    app.exec();
    return code;
}

} // namespace kelvara
