/*
 * Reads and edits settings files line by line. leer turns a file into a Contenido, its lines plus
 * what is needed to write them back; LeerIni scans those lines, while EscribirIni and
 * BorrarSeccionIni change a copy and hand it to grabar, which writes the whole file anew through
 * EscrituraSegura. sectionOf and keyMatches are the shared rules for what counts as a header or a
 * key. Nothing is cached between calls, so each one reads the file again.
 */
#include "base/ini.h"

#include "base/cp1252.h"
#include "base/escriturasegura.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace Funciones {

namespace {

constexpr int kMaxRead = 254;
const QByteArray kBom("\xEF\xBB\xBF");

// A settings file as read: its lines and how to write them back.
struct Contenido {
    bool legible = true;   // false: it exists but could not be read
    bool ansi = false;     // Windows-1252 rather than UTF-8
    bool bom = false;
    QStringList lines;
};

Contenido leer(const QString& path)
{
    Contenido c;
    QFile f(path);
    // A missing file counts as readable and empty: LeerIni then gives the default and EscribirIni
    // creates the file.
    if (!f.exists()) return c;
    if (!f.open(QIODevice::ReadOnly)) {
        c.legible = false;
        return c;
    }
    QByteArray bytes = f.readAll();
    // A read that broke off would yield only part of the lines, and writing those back would lose
    // the rest.
    if (f.error() != QFileDevice::NoError) {
        c.legible = false;
        return c;
    }
    if (bytes.startsWith(kBom)) {
        c.bom = true;
        bytes.remove(0, kBom.size());
    }
    // Stateless makes a sequence cut off at the end an error instead of a wait for more bytes; one
    // invalid byte anywhere sends the whole file to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        c.ansi = true;
        text = DeTexto1252(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.lines = text.split(QLatin1Char('\n'));
    // The final line break leaves an empty last piece; kept, it would add a blank line at every
    // write.
    if (!c.lines.isEmpty() && c.lines.last().isEmpty()) c.lines.removeLast();
    return c;
}

QString porQue(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return QStringLiteral("no hay espacio en el disco");
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("no tiene permiso de escritura");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

bool fallar(QString* motivo, const QString& texto)
{
    if (motivo) *motivo = texto;
    return false;
}

bool noLegible(const QString& path, QString* motivo)
{
    return fallar(motivo, QStringLiteral("No se pudo leer el archivo %1; no se modifico para no perder lo que contiene").arg(path));
}

bool grabar(const QString& path, const Contenido& c, const QStringList& lines, QString* motivo)
{
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    const QByteArray out = c.ansi ? ATexto1252(text) : (c.bom ? kBom : QByteArray()) + text.toUtf8();
    base::EscrituraSegura f(path);
    if (f.abrir() && f.escribir(out) && f.confirmar()) return true;
    return fallar(motivo, QStringLiteral("No se pudo grabar el archivo %1: %2").arg(path, porQue(f.error())));
}

// The section a line opens, or a null string when it opens none.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return QString();
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return QString();
    return t.mid(1, close - 1).trimmed();
}

bool keyMatches(const QString& line, const QString& key, QString* value)
{
    // Only the first equals sign splits, so "Cadena=a=b" has the value "a=b".
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0) return false;
    if (value) *value = line.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& porDefecto)
{
    const Contenido c = leer(archivo);
    bool inSection = false;
    for (const QString& line : c.lines) {
        const QString s = sectionOf(line);
        if (!s.isNull()) {
            inSection = s.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && keyMatches(line, clave, &value)) return value.left(kMaxRead);
    }
    return porDefecto.left(kMaxRead);
}

bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor, QString* motivo)
{
    const Contenido c = leer(archivo);
    if (!c.legible) return noLegible(archivo, motivo);
    QString v = valor;
    // A line break would split the entry, and its second half could be read as a key or section of
    // its own.
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry = clave.trimmed() + QLatin1Char('=') + v;
    QStringList lines = c.lines;
    int sectionStart = -1, lastInSection = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionOf(lines[i]);
        if (!s.isNull()) {
            // Only the first section of that name is edited. A key present just in a later
            // duplicate is added to the first one, where LeerIni meets it first.
            if (sectionStart >= 0) break;
            if (s.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0) sectionStart = lastInSection = i;
            continue;
        }
        if (sectionStart < 0) continue;
        if (keyMatches(lines[i], clave, nullptr)) {
            lines[i] = entry;
            return grabar(archivo, c, lines, motivo);
        }
        // Blank lines do not move the insertion point: with the header at 4, a key at 5 and a
        // blank at 6, a new key goes in at 5 + 1 = 6, ahead of the blank.
        if (!lines[i].trimmed().isEmpty()) lastInSection = i;
    }
    if (sectionStart < 0) {
        lines << QLatin1Char('[') + seccion.trimmed() + QLatin1Char(']') << entry;
    } else {
        lines.insert(lastInSection + 1, entry);
    }
    return grabar(archivo, c, lines, motivo);
}

bool BorrarSeccionIni(const QString& archivo, const QString& seccion, QString* motivo)
{
    const Contenido c = leer(archivo);
    if (!c.legible) return noLegible(archivo, motivo);
    QStringList out;
    bool skipping = false;
    for (const QString& line : c.lines) {
        const QString s = sectionOf(line);
        // The header sets the flag before the test below, so it goes with its section; repeated
        // sections of that name go too, and lines ahead of the first header stay.
        if (!s.isNull()) skipping = s.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0;
        if (!skipping) out << line;
    }
    if (out.size() == c.lines.size()) return true;
    return grabar(archivo, c, out, motivo);
}

}  // namespace Funciones
