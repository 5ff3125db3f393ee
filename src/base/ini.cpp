#include "base/ini.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace Funciones {

namespace {

constexpr int kMaxRead = 254;

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray out;
    for (const QString& l : lines) out += l.toUtf8() + "\r\n";
    f.write(out);
    return f.commit();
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
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0) return false;
    if (value) *value = line.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& porDefecto)
{
    const QStringList lines = readLines(archivo);
    bool inSection = false;
    for (const QString& line : lines) {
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

bool EscribirIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor)
{
    QString v = valor;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString entry = clave.trimmed() + QLatin1Char('=') + v;
    QStringList lines = readLines(archivo);
    int sectionStart = -1, lastInSection = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionOf(lines[i]);
        if (!s.isNull()) {
            if (sectionStart >= 0) break;
            if (s.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0) sectionStart = lastInSection = i;
            continue;
        }
        if (sectionStart < 0) continue;
        if (keyMatches(lines[i], clave, nullptr)) {
            lines[i] = entry;
            return writeLines(archivo, lines);
        }
        if (!lines[i].trimmed().isEmpty()) lastInSection = i;
    }
    if (sectionStart < 0) {
        lines << QLatin1Char('[') + seccion.trimmed() + QLatin1Char(']') << entry;
    } else {
        lines.insert(lastInSection + 1, entry);
    }
    return writeLines(archivo, lines);
}

bool BorrarSeccionIni(const QString& archivo, const QString& seccion)
{
    const QStringList lines = readLines(archivo);
    QStringList out;
    bool skipping = false;
    for (const QString& line : lines) {
        const QString s = sectionOf(line);
        if (!s.isNull()) skipping = s.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0;
        if (!skipping) out << line;
    }
    if (out.size() == lines.size()) return true;
    return writeLines(archivo, out);
}

}  // namespace Funciones
