/*
 * Checks, without a window or a database, the rules behind the agency form: the order in which its
 * fields are refused, the address that opens a map, the deletion warning and the statement sent
 * when a box is ticked. Each data function fills a table of rows, and the test function of the
 * same name runs once per row, fetching the columns by name. A refusal is compared by both its
 * message and the control it points to, and an accepted agency gives two empty strings.
 */
#include "base/globales.h"
#include "customers/frmcat_agencias_logica.h"

#include <QtTest>

using namespace agencias;

// Lets an Agencia travel through addColumn and QFETCH. The macro has to stand outside any
// namespace, hence the fully qualified name.
Q_DECLARE_METATYPE(agencias::Agencia)

class tst_frmCat_AgenciasLogica : public QObject {
    Q_OBJECT

    static Agencia valida()
    {
        // Aggregate order matters here and in the rows below: name, initial, latitude, longitude,
        // region, person in charge.
        return {QStringLiteral("AGENCIA SUR"), QStringLiteral("SUR"), QStringLiteral("14.6"), QStringLiteral("-90.5"),
                QStringLiteral("1"), QStringLiteral("2")};
    }

private slots:
    // The form's checks run in a fixed order: each row breaks one rule and everything after it.
    void theChecksRunInOrder_data()
    {
        QTest::addColumn<Agencia>("agencia");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("control");
        const QString latitud = QStringLiteral("La latitud debe ser un dato numérico ejemplo (15.222568 o -19.22236)");
        const QString longitud = QStringLiteral("La longitud debe ser un dato numérico ejemplo (15.222568 o -19.22236)");
        // Four letters are refused, while the five of "ABCDE" pass in the later rows, so the
        // shortest accepted name has five.
        QTest::newRow("name of four") << Agencia{QStringLiteral("ABCD"), {}, QStringLiteral("x"), QStringLiteral("y"), {}, {}}
                                      << QStringLiteral("El nombre es obligatorio") << QStringLiteral("Nombre");
        // Blanks alone count as empty. The next row's " X" passes, so a leading blank does no harm
        // by itself.
        QTest::newRow("initial of blanks") << Agencia{QStringLiteral("ABCDE"), QStringLiteral("   "), QStringLiteral("x"), {}, {}, {}}
                                           << QStringLiteral("La inicial es obligatoria") << QStringLiteral("Inicial");
        // Latitude and longitude are both wrong here, and only the latitude is reported.
        QTest::newRow("latitude a word") << Agencia{QStringLiteral("ABCDE"), QStringLiteral(" X"), QStringLiteral("norte"), QStringLiteral("y"), {}, {}}
                                         << latitud << QStringLiteral("Latitud");
        QTest::newRow("latitude two points") << Agencia{QStringLiteral("ABCDE"), QStringLiteral("X"), QStringLiteral("14.6.1"), {}, {}, {}}
                                             << latitud << QStringLiteral("Latitud");
        // The empty latitude passes, so the check moves on to the longitude, where a decimal comma
        // is refused.
        QTest::newRow("longitude with a comma") << Agencia{QStringLiteral("ABCDE"), QStringLiteral("X"), {}, QStringLiteral("-90,5"), {}, {}}
                                                << longitud << QStringLiteral("Longitud");
        // Region "0" means that none was chosen, just as "0" does for the person in charge in the
        // next row.
        QTest::newRow("region 0") << Agencia{QStringLiteral("ABCDE"), QStringLiteral("X"), {}, {}, QStringLiteral("0"), {}}
                                  << QStringLiteral("Debe seleccionar una region") << QStringLiteral("IdRegion");
        // Both coordinates must pass for the last check to be reached: blanks around a number, a
        // plus sign and a missing leading digit are all accepted.
        QTest::newRow("no position") << Agencia{QStringLiteral("ABCDE"), QStringLiteral("X"), QStringLiteral(" -19.22236 "), QStringLiteral("+.5"),
                                                QStringLiteral("2"), QStringLiteral("0")}
                                     << QStringLiteral("Debe seleccionar un encargado") << QStringLiteral("IdEncargado");
        // Coordinates are optional when saving, unlike in the map address below, where an empty
        // latitude is an error.
        QTest::newRow("valid, empty coordinates") << Agencia{QStringLiteral("ABCDE"), QStringLiteral("X"), {}, {}, QStringLiteral("2"), QStringLiteral("3")}
                                                  << QString() << QString();
        QTest::newRow("valid") << valida() << QString() << QString();
    }
    void theChecksRunInOrder()
    {
        QFETCH(Agencia, agencia);
        QFETCH(QString, mensaje);
        QFETCH(QString, control);
        const Falta f = Revisar(agencia);
        QCOMPARE(f.mensaje, mensaje);
        QCOMPARE(f.control, control);
    }

    void theMapAddressIsBuiltFromTheSettingAndTwoCheckedNumbers_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("latitud");
        QTest::addColumn<QString>("longitud");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");
        const QString maps = QStringLiteral("https://www.google.com/maps/search/");
        QTest::newRow("both empty: latitude first") << maps << QString() << QString() << QString()
                                                    << QStringLiteral("La latitud debe ser un dato numerico");
        QTest::newRow("longitude a word") << maps << QStringLiteral("14.6") << QStringLiteral("oeste") << QString()
                                          << QStringLiteral("La longitud debe ser un dato numerico");
        // Blanks around the numbers are trimmed before they enter the query.
        QTest::newRow("https") << maps << QStringLiteral(" 14.634915") << QStringLiteral("-90.506882 ")
                               << QStringLiteral("https://www.google.com/maps/search/?api=1&query=14.634915,-90.506882") << QString();
        // The setting's hl=es stays, while its api=9 is replaced by api=1 in the same place
        // instead of being added a second time.
        QTest::newRow("keeps the setting's own keys") << QStringLiteral("http://mapas.test/buscar?hl=es&api=9") << QStringLiteral("1")
                                                      << QStringLiteral("2")
                                                      << QStringLiteral("http://mapas.test/buscar?hl=es&api=1&query=1,2") << QString();
        // An empty setting, a file address and a javascript address end in this same message. The
        // coordinates in those rows are valid, so the setting alone causes it.
        const QString sinMapa = QStringLiteral("La direccion del mapa no esta configurada (MapasBusqueda)");
        QTest::newRow("no setting") << QString() << QStringLiteral("1") << QStringLiteral("2") << QString() << sinMapa;
        QTest::newRow("a program") << QStringLiteral("file:///usr/bin/xterm") << QStringLiteral("1") << QStringLiteral("2") << QString() << sinMapa;
        QTest::newRow("another scheme") << QStringLiteral("javascript:alert(1)") << QStringLiteral("1") << QStringLiteral("2") << QString()
                                        << sinMapa;
    }
    void theMapAddressIsBuiltFromTheSettingAndTwoCheckedNumbers()
    {
        QFETCH(QString, base);
        QFETCH(QString, latitud);
        QFETCH(QString, longitud);
        QFETCH(QString, url);
        QFETCH(QString, error);
        const Mapa m = DireccionMapa(base, latitud, longitud);
        QCOMPARE(m.error, error);
        // The comma may come out as itself or as %2C; turning the second into the first lets the
        // row hold one spelling. On an error the address must be empty.
        QCOMPARE(m.url.toString(QUrl::FullyEncoded).replace(QStringLiteral("%2C"), QStringLiteral(",")), url);
    }

    void theDeletionWarningHasFourLinesAndABlankOne()
    {
        const QStringList l = AvisoEliminar().split(QLatin1Char('\n'));
        // Five parts: four lines of text plus the blank one at index 3, which sets the question
        // apart.
        QCOMPARE(l.size(), 5);
        QCOMPARE(l.at(0), QStringLiteral("Eliminar una Agencia implica que se perderan Maximos y Minimos de esta"));
        QCOMPARE(l.at(3), QString());
        QCOMPARE(l.at(4), QStringLiteral("Este proceso no tiene reversion, desea continuar?"));
    }

    void aTickSendsItsOwnSelector_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("parametro");
        // Kind and state together choose the selector: B gives 05 or 03, S gives 06 or 04. The
        // kind alone chooses the name of the second parameter.
        QTest::newRow("warehouse ticked") << "B" << true << "05" << "IdBodega";
        QTest::newRow("warehouse cleared") << "B" << false << "03" << "IdBodega";
        QTest::newRow("series ticked") << "S" << true << "06" << "Serie";
        QTest::newRow("series cleared") << "S" << false << "04" << "Serie";
    }
    void aTickSendsItsOwnSelector()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, marcado);
        QFETCH(QString, selector);
        QFETCH(QString, parametro);
        // The session user is a global, so it is set before the statement is built.
        Sesion::gIdUsuario = QStringLiteral("admin");
        const db::Statement s = Marca(tipo, marcado, 7, QStringLiteral("01"));
        QCOMPARE(s.selector(), selector);
        QStringList nombres;
        for (const auto& p : s.params()) nombres << p.name;
        // Names and their order are compared, not the values, so the 7 and the "01" passed above
        // are only fillers.
        QCOMPARE(nombres, (QStringList{QStringLiteral("IdAgencia"), parametro, QStringLiteral("IdUsuario")}));
    }
};

// No application object is created, so code tested here must not need an event loop or widgets.
// The moc include below is required because the Q_OBJECT class lives in a .cpp file.
QTEST_APPLESS_MAIN(tst_frmCat_AgenciasLogica)
#include "tst_frmCat_AgenciasLogica.moc"
