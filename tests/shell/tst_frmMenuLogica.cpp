/*
 * Feeds literal rows through Filas to see which options a menu group ends up with, then checks
 * Abre and Favoritos directly as plain functions. The rows come from constants in each SELECT, so
 * the expected lists do not depend on stored menu data, though a database connection is still
 * needed to run them. initTestCase must fill info before filas can connect.
 */
#include "db/connection.h"
#include "shell/frmmenu_logica.h"
#include "support/testdb.h"

#include <QtTest>

using namespace frmMenuLogica;

// What the menu's option list decides, without the window.
class tst_frmMenuLogica : public QObject {
    Q_OBJECT

    db::ConnectionInfo info;

    // Each call opens its own connection and hands back only the built options, so callers hold no
    // record set.
    std::vector<Opcion> filas(const QString& select, const QString& grupo)
    {
        db::Connection c;
        c.open(info);
        db::RecordSet rs = c.execute(db::Statement::sql(select));
        return Filas(rs, grupo);
    }

private slots:
    void initTestCase() { info = testsupport::freshDatabase(); }

    void thePasswordChangeClosesTheAdministrationGroupOnly_data()
    {
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QStringList>("codigos");
        // One row goes in and two options come out: VA0 from the query, then ZZZ added at the end
        // by Filas.
        QTest::newRow("administration") << "VA" << QStringList{"VA0", "ZZZ"};
        QTest::newRow("another group") << "VM" << QStringList{"VA0"};
        QTest::newRow("favourites") << "FV" << QStringList{"VA0"};
        QTest::newRow("search results") << "" << QStringList{"VA0"};
    }

    void thePasswordChangeClosesTheAdministrationGroupOnly()
    {
        QFETCH(QString, grupo);
        QFETCH(QStringList, codigos);
        // The aliases are quoted to keep their mixed case. IdTabla is selected as the number 7 and
        // comes back as the text "7".
        const auto f = filas(QStringLiteral("SELECT 7 AS \"IdTabla\", 'VA0' AS \"IdMenu\", 'Configuracion de POS' AS \"Nombre\""), grupo);
        QStringList vistos;
        for (const Opcion& o : f) vistos << o.idMenu;
        QCOMPARE(vistos, codigos);
        QCOMPARE(f.front().idTabla, QStringLiteral("7"));
        if (grupo == QLatin1String("VA")) {
            QCOMPARE(f.back().idTabla, QStringLiteral("0"));
            QCOMPARE(f.back().nombre, QStringLiteral("Cambiar Clave de Acceso"));
        }
    }

    void anEmptyAdministrationGroupStillOffersThePasswordChange()
    {
        // WHERE false yields the columns but no rows, so the single option found must be the added
        // one.
        const auto f = filas(QStringLiteral("SELECT 1 AS \"IdTabla\", 'X' AS \"IdMenu\", 'X' AS \"Nombre\" WHERE false"), QStringLiteral("VA"));
        QCOMPARE(int(f.size()), 1);
        QCOMPARE(f.front().idMenu, QStringLiteral("ZZZ"));
    }

    void aRefusedOptionOpensOnlyWhenItIsThePasswordChange_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("permitido");
        QTest::addColumn<bool>("abre");
        QTest::newRow("allowed") << "VM3" << true << true;
        QTest::newRow("refused") << "VM3" << false << false;
        QTest::newRow("password change refused") << "ZZZ" << false << true;
        // The exemption compares the code case-sensitively, so "zzz" follows permitido like other
        // codes.
        QTest::newRow("password change in small letters is another code") << "zzz" << false << false;
    }

    void aRefusedOptionOpensOnlyWhenItIsThePasswordChange()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, permitido);
        QTEST(Abre(codigo, permitido), "abre");
    }

    void favouritesPopUpOffersTheOtherAction()
    {
        QCOMPARE(Favoritos(QStringLiteral("FV")).agregar, false);
        QCOMPARE(Favoritos(QStringLiteral("FV")).eliminar, true);
        for (const char* g : {"VM", "VA", ""}) {
            QVERIFY(Favoritos(QLatin1String(g)).agregar);
            QVERIFY(!Favoritos(QLatin1String(g)).eliminar);
        }
    }
};

QTEST_MAIN(tst_frmMenuLogica)
#include "tst_frmMenuLogica.moc"
