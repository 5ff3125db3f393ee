// How the program is put together: the subsystems use only the others src/CMakeLists.txt lets them use,
// and the invoice format table names only layouts the program registers at start-up, but for the
// formats whose layouts later work builds.
#include "printing/impresion.h"
#include "printing/tablaformatos.h"
#include "ventanas.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// An unreadable file ends the whole run through qFatal: returned as empty text, it would hold no
// includes and pass the dependency check unnoticed.
QString leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(ruta));
    return QString::fromUtf8(f.readAll());
}

// Gives a layout the label that theTableNamesRegisteredLayouts compares, so the form must match
// its list of pending layouts: family 6 with code 150 gives "Consulta 150", and a gface layout
// gets " GFACE" after the code.
QString nombre(const Impresion::Diseno& d)
{
    // Indexed by the number of the Familia enumerator, so the names must stand in the order of
    // that enum. A family added there needs its name here, or the index runs past the end.
    static const char* const familias[] = {"Directa", "Fel",      "Facturacion", "PostVenta",     "Dte",
                                           "Caja",    "Consulta", "Selector",    "Refacturacion", "Paso"};
    return QStringLiteral("%1 %2%3").arg(QLatin1String(familias[int(d.familia)])).arg(d.codigo).arg(d.gface ? QStringLiteral(" GFACE") : QString());
}

}  // namespace

// The first test reads the sources as text under MV_SOURCE_DIR, the second asks the tables linked
// into the program. Both collect their findings before comparing, so one run reports them
// together.
class tst_Estructura : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegistrarVentanas(); }

    // Every #include of another subsystem's header is a use src/CMakeLists.txt states (MV_USA_<subsystem>).
    void subsystemsUseOnlyWhatTheBuildStates()
    {
        const QString cmake = leer(QStringLiteral(MV_SOURCE_DIR "/src/CMakeLists.txt"));
        // The class in the pattern takes lower-case letters and blanks, so the list has to stay on
        // one line; a line break, digit or underscore in it makes the match fail.
        const auto lista = QRegularExpression(QStringLiteral("set\\(MV_SUBSYSTEMS ([a-z ]+)\\)")).match(cmake);
        QVERIFY(lista.hasMatch());
        const QStringList subsistemas = lista.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(subsistemas.size(), 9);
        // Maps a subsystem to those it may include. One without an entry gets an empty set from
        // value(), which means it may use no other.
        QHash<QString, QSet<QString>> permitidos;
        auto usos = QRegularExpression(QStringLiteral("set\\(MV_USA_([a-z]+) ([a-z ]+)\\)")).globalMatch(cmake);
        while (usos.hasNext()) {
            const auto m = usos.next();
            for (const QString& u : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) permitidos[m.captured(1)].insert(u);
        }
        QVERIFY(permitidos.value(QStringLiteral("printing")).isEmpty());
        // Captures the first directory of a quoted include. An include without a directory, such
        // as "ventanas.h", does not match and is not checked.
        const QRegularExpression include(QStringLiteral("#include \"([a-z]+)/"));
        QStringList faltas;
        for (const QString& sub : subsistemas) {
            QDirIterator it(QStringLiteral(MV_SOURCE_DIR "/src/") + sub, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString archivo = it.next();
                auto m = include.globalMatch(leer(archivo));
                while (m.hasNext()) {
                    const QString otro = m.next().captured(1);
                    // A subsystem's own headers and directories outside MV_SUBSYSTEMS pass; what
                    // is left must be in its permitted set.
                    if (otro != sub && subsistemas.contains(otro) && !permitidos.value(sub).contains(otro))
                        faltas << QStringLiteral("%1 uses %2").arg(archivo.mid(archivo.indexOf(QLatin1String("/src/")) + 1), otro);
                }
            }
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }

    // Each code has one row, and every layout a row names is registered once the program has started,
    // but those of the formats the table lists ahead of their layouts ("no disponible" until built).
    void theTableNamesRegisteredLayouts()
    {
        using Impresion::Familia;
        // Shared by all rows, so a code repeated in another row fails just as one repeated within
        // its own.
        QSet<int> vistos;
        QStringList sinRegistrar;
        for (const Impresion::Fila& f : Impresion::Tabla()) {
            for (int c : f.codigos) {
                QVERIFY2(!vistos.contains(c), qPrintable(QString::number(c)));
                vistos.insert(c);
            }
            // A row without codes would skip the loop below and leave its layouts unchecked, so it
            // is tried once with code 0.
            const QList<int> codigos = f.codigos.isEmpty() ? QList<int>{0} : f.codigos;
            for (const Impresion::Paso& p : f.pasos) {
                if (!p.imprime()) continue;
                for (int c : codigos) {
                    QList<Impresion::Diseno> disenos{Impresion::DisenoDe(p, c)};
                    // Under a rule other than Fija the third argument can lead to another layout,
                    // so both answers are checked.
                    if (p.regla != Impresion::Regla::Fija) disenos << Impresion::DisenoDe(p, c, true);
                    // Several rows may name the same layout; it is listed once, because a repeat
                    // would break the comparison with the list.
                    for (const Impresion::Diseno& d : disenos)
                        if (!Impresion::FormatoRegistrado(d) && !sinRegistrar.contains(nombre(d))) sinRegistrar << nombre(d);
                }
            }
        }
        sinRegistrar.sort();
        const QStringList pendientes{
            "Consulta 150", "Consulta 39",     "Consulta 54",    "Consulta 70",    "Consulta 80",    "Consulta 90",
            "Consulta 91",  "Consulta 92",     "Facturacion 248", "Facturacion 255", "Facturacion 256", "Facturacion 257",
            "Facturacion 53", "Facturacion 54", "Facturacion 70", "Facturacion 80", "Facturacion 90", "Facturacion 91",
            "Facturacion 92", "PostVenta 248",  "PostVenta 251",  "PostVenta 300",  "PostVenta 304",  "PostVenta 310",
            "PostVenta 311", "PostVenta 43",    "PostVenta 44",   "Selector 109",   "Selector 113",   "Selector 114",
        };
        QStringList esperado = pendientes;
        esperado.sort();
        // Equality works both ways: a new unregistered layout fails, and so does a pending one
        // that has since been registered, until its entry is taken out.
        QCOMPARE(sinRegistrar, esperado);
    }
};

QTEST_MAIN(tst_Estructura)
#include "tst_estructura.moc"
