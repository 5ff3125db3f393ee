/*
 * Drives commission cuts, month rates and goals against a prepared database and checks both what
 * the server answers and what it leaves in its tables. Each case builds a statement with a
 * function of C, sends it through respuesta (one answer text) or filas (the rows as joined text),
 * and often reads the tables back with sql. The fixture is loaded once, while login and cuts are
 * reset before each test function and data row. Rates, goals and invoices are not reset, so the
 * data rows for rates and goals build on the ones before them and must keep their order.
 */
#include "base/globales.h"
#include "db/connection.h"
#include "db/respuesta.h"
#include "reports/comisiones.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <mutex>
#include <thread>
#include <vector>

namespace C = reports::comisiones;
using Sesion::gIdUsuario;

// The server's side of commission cuts, rates and goals, called as the windows call it: through the
// login and a session. Seller 015 of the fixture has two paid invoices up to 15-Mar-2024 (A-5101, 5102),
// one still owed, one owed long past due, and others after the date, in dollars or voided.
class tst_Comisiones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // The result comes back as a single text, so checks that span several columns or rows fold
    // them in SQL first, with concat_ws or string_agg.
    static QString sql(const QString& s) { return testsupport::sql(s); }
    // Several statements, one at a time (they end a line with ';').
    static void sqlVarios(const QString& texto)
    {
        QString limpio = texto;
        // Comment lines go before the split, since one that ended in ';' would otherwise count as
        // the end of a statement. Only lines that start with '--' are removed; a comment after
        // code on the same line stays.
        limpio.remove(QRegularExpression(QStringLiteral("(^|\\n)\\s*--[^\\n]*")));
        // A ';' splits only when nothing but blanks follow it on its line, so one in the middle of
        // a line, such as inside a literal, stays. No statement may therefore hold a line ending
        // in ';' of its own. The text in limpiar gives three DELETEs, and the empty piece after
        // the last ';' is skipped.
        for (const QString& s : limpio.split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)"))))
            if (!s.trimmed().isEmpty()) testsupport::sql(s);
    }
    // Counts the cuts of both schemes, which share this table.
    static int cortes() { return sql(QStringLiteral("SELECT count(*) FROM comisiones_cortes")).toInt(); }

    QString respuesta(const db::Statement& s)
    {
        // Cleared first so that the text added to a failure belongs to this statement and not to
        // an earlier one.
        messages.clear();
        db::RecordSet rs;
        // A statement that fails is marked, so it can never equal the empty text that stands for
        // success. Tests that look for a message with contains accept it with or without this
        // mark.
        if (!Funciones::Consultar(s, rs)) return QStringLiteral("<falla> ") + messages.lastText();
        return db::leerRespuesta(rs).texto;
    }

    // Rows of a read, each as "col=value|col=value" for the columns asked.
    QStringList filas(const db::Statement& s, const QStringList& columnas)
    {
        db::RecordSet rs;
        // A failure gives a list of one marked entry rather than an empty list, so the isEmpty
        // checks below fail on an error instead of taking it for "no rows".
        if (!Funciones::Consultar(s, rs)) return {QStringLiteral("<falla> ") + messages.lastText()};
        QStringList out;
        for (; !rs.eof(); rs.next()) {
            // With no columns asked, each row still adds an empty text, so the list's size is the
            // row count either way.
            QStringList f;
            for (const QString& c : columnas) f << rs.text(c);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }

    void limpiar()
    {
        // The detail rows in comisiones_cortes_det are not named here, yet the concurrency test
        // relies on them going with their cut: it expects exactly two after every round.
        sqlVarios(QStringLiteral("DELETE FROM comisiones_cortes;\nDELETE FROM comisiones_deshabilitadas;\nDELETE FROM comisiones_bitacora;"));
    }

private slots:
    void initTestCase()
    {
        // The database must be ready before the fixture's statements run. If the file cannot be
        // opened, the QVERIFY fails this slot and Qt Test runs none of the tests.
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/comisiones/corte.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        sqlVarios(QString::fromUtf8(f.readAll()));
    }

    void init()
    {
        // Logging in again matters because deleteReturnsInvoicesAndKeepsAudit changes user midway
        // and would leave the other one in place if it stopped there.
        testsupport::entrar(QStringLiteral("admin"));
        limpiar();
    }

    // The check lists what the cut would take and records nothing; the currency arrives padded.
    void checkListsPendingPaidInvoicesAndRecordsNothing()
    {
        const QStringList r = filas(C::revisarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")),
                                    {QStringLiteral("SERIE"), QStringLiteral("NUMERO"), QStringLiteral("NETA"), QStringLiteral("COMISION")});
        // The commission is 2.5 % of the net amount: 100.00 gives 2.50 and 200.00 gives 5.00.
        QCOMPARE(r, QStringList({QStringLiteral("A|5101|100.00|2.50"), QStringLiteral("A|5102|200.00|5.00")}));
        QCOMPARE(cortes(), 0);
        // The check must not disable overdue invoices either; the classic cut does that as a side
        // effect.
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM comisiones_deshabilitadas")), QStringLiteral("0"));
        // No seller, an unknown one or a date before any invoice: nothing pending.
        QVERIFY(filas(C::revisarCorte(QStringLiteral("2024-03-15"), QString(), gIdUsuario, QStringLiteral("Q    ")), {QStringLiteral("SERIE")}).isEmpty());
        // The quote in the seller's code must travel as plain data. If it broke the statement,
        // filas would return its failure entry and the list would not be empty.
        QVERIFY(filas(C::revisarCorte(QStringLiteral("2024-03-15"), QStringLiteral("X'1"), gIdUsuario, QStringLiteral("Q    ")), {QStringLiteral("SERIE")}).isEmpty());
        QVERIFY(filas(C::revisarCorte(QStringLiteral("2024-01-01"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")), {QStringLiteral("SERIE")}).isEmpty());
    }

    // The cut takes the paid invoices once, with who, when and what it was cut at; a second cut of the
    // same seller and date finds nothing and records no cut. The overdue unpaid invoice is disabled.
    void classicCutTakesEachInvoiceOnce()
    {
        // In each line the net is the gross less discount and tax: 112.00 - 0.00 - 12.00 = 100.00,
        // and 234.00 - 10.00 - 24.00 = 200.00.
        const QStringList r = filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")),
                                    {QStringLiteral("CORTE"), QStringLiteral("MONEDA"), QStringLiteral("SERIE"), QStringLiteral("NUMERO"),
                                     QStringLiteral("BRUTA"), QStringLiteral("DESCUENTO"), QStringLiteral("IVA"), QStringLiteral("NETA"),
                                     QStringLiteral("PCOMISION"), QStringLiteral("COMISION")});
        QCOMPARE(r.size(), 2);
        // The server assigns the cut's number, so it is taken from the first row and then required
        // in both. The size check above keeps first() from running on an empty list.
        const QString corte = r.first().section(QLatin1Char('|'), 0, 0);
        QCOMPARE(r, QStringList({corte + QStringLiteral("|Q|A|5101|112.00|0.00|12.00|100.00|2.5000|2.50"),
                                 corte + QStringLiteral("|Q|A|5102|234.00|10.00|24.00|200.00|2.5000|5.00")}));
        // cortea is the date the cut reaches, while fecha is the day it was made, hence the
        // comparison with current_date. The currency sent as "Q" plus blanks is stored without
        // them.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('|', cortea, idvendedor, idmoneda, tipo, esquema, idusuarioemite, fecha::date = current_date)"
                                    " FROM comisiones_cortes WHERE idcorte = ") + corte),
                 QStringLiteral("2024-03-15|015|Q|V|CLASICO|admin|t"));
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(serie || '-' || numero, ',') FROM comisiones_deshabilitadas")), QStringLiteral("A-5104"));

        QVERIFY(filas(C::revisarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")), {QStringLiteral("SERIE")}).isEmpty());
        QVERIFY(filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")), {QStringLiteral("SERIE")}).isEmpty());
        // Still one: a cut that finds nothing must not leave an empty header behind.
        QCOMPARE(cortes(), 1);

        // The reprint reads the same lines; the dollar cut takes the dollar invoice only.
        QCOMPARE(filas(C::reimprimirCorte(corte.toInt()), {QStringLiteral("NUMERO"), QStringLiteral("COMISION")}),
                 QStringList({QStringLiteral("5101|2.50"), QStringLiteral("5102|5.00")}));
        // The same seller and date still have something to cut here, because what is pending is
        // kept apart by currency.
        QCOMPARE(filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("USD  ")),
                       {QStringLiteral("NUMERO")}),
                 QStringList({QStringLiteral("5106")}));
    }

    // The 2024 cut answers only its number; reading it again (preview, refresh, export) cuts nothing.
    void cut2024IsMadeOnceAndReadByItsNumber()
    {
        const QStringList n = filas(C::efectuarCorte2024(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")),
                                    {QStringLiteral("CORTE_VENTAS")});
        // Exactly one row, even though the cut takes two invoices; their lines come from
        // reimprimirCorte2024.
        QCOMPARE(n.size(), 1);
        const int corte = n.first().toInt();
        const QStringList columnas{QStringLiteral("CORTE_VENTAS"), QStringLiteral("FECHA_CORTE"), QStringLiteral("VENDEDOR"),
                                   QStringLiteral("MONEDA"), QStringLiteral("Orden"), QStringLiteral("NUMERO"),
                                   QStringLiteral("VALOR"), QStringLiteral("PCOMISION"), QStringLiteral("COMISION")};
        const QStringList primera = filas(C::reimprimirCorte2024(corte), columnas);
        QCOMPARE(primera.size(), 2);
        // In this scheme PCOMISION is a fraction, not a percentage as in the classic rows: 100.00
        // x 0.025000 = 2.50, where the classic cut shows 2.5000.
        QCOMPARE(primera.first(), QString::number(corte) + QStringLiteral("|2024-03-15|015 - VENDEDOR QUINCE|Q|1|5101|100.00|0.025000|2.50"));
        QCOMPARE(filas(C::reimprimirCorte2024(corte), columnas), primera);
        QCOMPARE(cortes(), 1);
        // With nothing left to cut there is no row at all, rather than a row with number zero.
        QVERIFY(filas(C::efectuarCorte2024(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")),
                      {QStringLiteral("CORTE_VENTAS")}).isEmpty());
        QCOMPARE(cortes(), 1);
        // Each scheme reads and deletes only its own cuts.
        QVERIFY(filas(C::reimprimirCorte(corte), {QStringLiteral("NUMERO")}).isEmpty());
        // The refusal has to leave the cut in place, since the next line deletes the same number
        // through its own scheme.
        QCOMPARE(respuesta(C::eliminarCorte(corte, gIdUsuario, QStringLiteral("V"))), QStringLiteral("EL CORTE ES DE OTRO ESQUEMA DE COMISIONES"));
        QCOMPARE(respuesta(C::eliminarCorte2024(corte, gIdUsuario)), QString());
        QCOMPARE(cortes(), 0);
    }

    // Deleting gives the invoices back to pending and keeps an audit row; it needs the desk's right.
    void deleteReturnsInvoicesAndKeepsAudit()
    {
        const QStringList r = filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")),
                                    {QStringLiteral("CORTE")});
        const int corte = r.first().toInt();

        // The session now belongs to a user without the right. gIdUsuario is read as each
        // statement is built, so the login has to come before the calls that pass it.
        testsupport::entrar(QStringLiteral("ventas1"));
        QCOMPARE(respuesta(C::eliminarCorte(corte, gIdUsuario, QStringLiteral("V"))), QStringLiteral("NO TIENE PERMISO PARA ELIMINAR CORTES DE COMISIONES"));
        QCOMPARE(cortes(), 1);
        // Nor may that user cut, or act in another user's name.
        QVERIFY(respuesta(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("016"), gIdUsuario, QStringLiteral("Q    ")))
                    .contains(QStringLiteral("NO TIENE PERMISO PARA EFECTUAR CORTES DE COMISIONES")));
        // Here the user sent is one who may delete, but not the one logged in, so the refusal
        // rests on the mismatch and not on a missing right.
        QVERIFY(respuesta(C::eliminarCorte(corte, QStringLiteral("admin"), QStringLiteral("V"))).contains(QStringLiteral("EL USUARIO NO CORRESPONDE A LA SESION")));

        testsupport::entrar(QStringLiteral("admin"));
        QCOMPARE(respuesta(C::eliminarCorte(corte, gIdUsuario, QStringLiteral("V"))), QString());
        // A second delete of the same number is answered with a text, not taken as a silent
        // success.
        QCOMPARE(respuesta(C::eliminarCorte(corte, gIdUsuario, QStringLiteral("V"))), QStringLiteral("EL CORTE NO EXISTE"));
        QCOMPARE(cortes(), 0);
        // With the cut itself gone, the audit row has to carry its content: the JSON detail holds
        // the two invoices and the header, from which the seller is read.
        QCOMPARE(sql(QStringLiteral("SELECT concat_ws('|', idcorte, accion, idusuario, jsonb_array_length(detalle->'facturas'), detalle->'corte'->>'idvendedor')"
                                    " FROM comisiones_bitacora")),
                 QString::number(corte) + QStringLiteral("|ELIMINAR|admin|2|015"));
        // Cutting again with the same date and seller shows that both invoices really are pending
        // once more.
        QCOMPARE(filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")),
                       {QStringLiteral("NUMERO")}),
                 QStringList({QStringLiteral("5101"), QStringLiteral("5102")}));
    }

    // Sessions cutting the same seller at once, again and again: one cut each round, each invoice once.
    void concurrentCutsOfOneSellerMakeOneCut()
    {
        // A race may not show in a single round, so the contest is repeated; limpiar makes the
        // same invoices pending again each time.
        for (int vuelta = 0; vuelta < 5; ++vuelta) {
            limpiar();
            constexpr int sesiones = 6;
            // Sized before any thread starts, so each thread writes only its own element and needs
            // no lock. errores grows while they run, so it is guarded by the mutex.
            std::vector<int> filasPorSesion(sesiones, 0);
            std::vector<QString> errores;
            std::mutex guarda;
            std::vector<std::thread> hilos;
            for (int s = 0; s < sesiones; ++s) {
                // The index is captured by value because the loop goes on changing it; everything
                // else is captured by reference and outlives the threads, which are joined below.
                hilos.emplace_back([&, s] {
                    try {
                        db::RecordSet rs;
                        Funciones::Conexion cn;
                        // Odd threads cut under the 2024 scheme and even ones under the classic,
                        // so the two schemes also compete for the same invoices.
                        if (cn && cn.Consultar(s % 2 ? C::efectuarCorte2024(QStringLiteral("2024-03-15"), QStringLiteral("015"), QString(), QStringLiteral("Q"))
                                                     : C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), QString(), QStringLiteral("Q")),
                                               rs)) {
                            int n = 0;
                            for (; !rs.eof(); rs.next()) ++n;
                            filasPorSesion[s] = n;
                        }
                    } catch (const std::exception& e) {
                        // An exception that left the thread's function would end the whole
                        // program, so its text is kept and checked after the join.
                        std::lock_guard<std::mutex> l(guarda);
                        errores.push_back(QString::fromUtf8(e.what()));
                    }
                    // The connection lives inside the try block, so it has already been destroyed
                    // when this thread closes its idle sessions.
                    db::closeIdleSessions();
                });
            }
            // The results may be read only after every thread has finished.
            for (auto& h : hilos) h.join();
            QVERIFY2(errores.empty(), errores.empty() ? "" : qPrintable(errores.front()));
            QCOMPARE(cortes(), 1);
            // Total lines against distinct invoices: if both invoices had been cut twice, this
            // would read "4|2".
            QCOMPARE(sql(QStringLiteral("SELECT count(*) || '|' || count(DISTINCT (serie, numero)) FROM comisiones_cortes_det")), QStringLiteral("2|2"));
            int conFilas = 0;
            // Only whether a session got rows counts, not how many: a classic winner reads two
            // lines, a 2024 winner a single row with the number.
            for (int n : filasPorSesion) conFilas += n > 0;
            QCOMPARE(conFilas, 1);
        }
    }

    // The list filters by the day the cut was made, its type and its seller (empty: all).
    void listFiltersByDateTypeAndSeller()
    {
        // No columns are asked because only the cut's effect matters here.
        filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")), {});
        filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("016"), gIdUsuario, QStringLiteral("Q    ")), {});
        // The cuts are made during the test, so the range that finds them is today. The last check
        // covers March 2024, which holds their cut-off date, and must find nothing.
        const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const QStringList cols{QStringLiteral("IdVendedor"), QStringLiteral("Vendedor"), QStringLiteral("CorteAl"),
                               QStringLiteral("IdUsuarioEmite"), QStringLiteral("Moneda"), QStringLiteral("Tipo")};
        QCOMPARE(filas(C::listaCortes(hoy, hoy, QStringLiteral("V"), QString()), cols),
                 QStringList({QStringLiteral("015|VENDEDOR QUINCE|2024-03-15|admin|Q|V"), QStringLiteral("016|VENDEDOR DIECISEIS|2024-03-15|admin|Q|V")}));
        QCOMPARE(filas(C::listaCortes(hoy, hoy, QStringLiteral("V"), QStringLiteral("016")), {QStringLiteral("IdVendedor")}), QStringList({QStringLiteral("016")}));
        QVERIFY(filas(C::listaCortes(hoy, hoy, QStringLiteral("D"), QString()), cols).isEmpty());
        QVERIFY(filas(C::listaCortes(QStringLiteral("2024-03-15"), QStringLiteral("2024-03-31"), QStringLiteral("V"), QString()), cols).isEmpty());
    }

    // Discounts of a cut: the discounted lines of its invoices; none for a cut without discounts.
    void discountsOfACut()
    {
        const int quince = filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("015"), gIdUsuario, QStringLiteral("Q    ")),
                                 {QStringLiteral("CORTE")}).first().toInt();
        const int dieciseis = filas(C::efectuarCorte(QStringLiteral("2024-03-15"), QStringLiteral("016"), gIdUsuario, QStringLiteral("Q    ")),
                                    {QStringLiteral("CORTE")}).first().toInt();
        // The discounted line adds up as 4 x 23.50 = 94.00 gross and 4 x (23.50 - 21.00) = 10.00
        // discount. The remaining 84.00 without its 12 % tax is 75.00 net, and 0.25 is 2.5 % of
        // the discount.
        QCOMPARE(filas(C::descuentosCorte(quince), {QStringLiteral("VENDEDOR"), QStringLiteral("NUMERO"), QStringLiteral("CANTIDAD"),
                                                    QStringLiteral("PRECIO_SIS"), QStringLiteral("PRECIO_FIN"), QStringLiteral("BRUTA"),
                                                    QStringLiteral("DESCUENTO"), QStringLiteral("NETA"), QStringLiteral("COMISION")}),
                 QStringList({QStringLiteral("015 - VENDEDOR QUINCE|5102|4.0000|23.500000|21.000000|94.00|10.00|75.00|0.25")}));
        QVERIFY(filas(C::descuentosCorte(dieciseis), {QStringLiteral("NUMERO")}).isEmpty());
        QVERIFY(filas(C::descuentosCorte(999999), {QStringLiteral("NUMERO")}).isEmpty());
    }

    // The month rate: recorded once per month, refused with the window's own words otherwise.
    void monthRateIsRecordedOnce_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("anio");
        QTest::addColumn<QString>("tasa");
        QTest::addColumn<QString>("error");
        // This row must stay first: it records the April rate that the next one is refused for
        // repeating.
        QTest::newRow("recorded") << "4" << "2024" << "7.81234" << "";
        QTest::newRow("again") << "4" << "2024" << "7.9" << "LA TASA DE ESE MES YA FUE REGISTRADA";
        QTest::newRow("short year") << "5" << "202" << "7.9" << "Ingrese el año con 4 digitos";
        QTest::newRow("no month") << "13" << "2024" << "7.9" << "Seleccione un mes";
        QTest::newRow("zero rate") << "5" << "2024" << "0" << "Ingrese una Tasa VALIDA";
    }
    void monthRateIsRecordedOnce()
    {
        QFETCH(QString, mes);
        QFETCH(QString, anio);
        QFETCH(QString, tasa);
        QFETCH(QString, error);
        QCOMPARE(respuesta(C::grabarTasa(mes, anio, tasa, gIdUsuario)), error);
        // The list is the same after every data row, so a refusal neither adds a month nor
        // overwrites one: April keeps 7.81234 after 7.9 is refused. The March rate is already
        // there before any row runs.
        QCOMPARE(filas(C::mesesConTasa(2024), {QStringLiteral("Mes"), QStringLiteral("Año"), QStringLiteral("Tasa"), QStringLiteral("IdUsuario")}),
                 QStringList({QStringLiteral("3|2024|7.80000000|admin"), QStringLiteral("4|2024|7.81234000|admin")}));
    }

    // Goals: a row per seller and month, the last one sent wins; refusals name the reason.
    void goalsAreRecordedPerSellerAndMonth_data()
    {
        QTest::addColumn<QString>("vendedor");
        QTest::addColumn<QString>("meta");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("error");
        QTest::newRow("recorded") << "015" << "250" << "GENERAL" << "";
        // Unlike a rate, a goal for the same seller and month is overwritten, so this row relies
        // on the one above and turns 250 into 300.
        QTest::newRow("replaced") << "015" << "300" << "GENERAL" << "";
        QTest::newRow("unknown seller") << "999" << "300" << "GENERAL" << "EL VENDEDOR NO EXISTE O ESTA INACTIVO";
        QTest::newRow("inactive seller") << "003" << "300" << "GENERAL" << "EL VENDEDOR NO EXISTE O ESTA INACTIVO";
        QTest::newRow("zero goal") << "016" << "0" << "GENERAL" << "LA META DEBE SER MAYOR QUE CERO";
        QTest::newRow("unknown table") << "016" << "300" << "NINGUNA" << "LA TABLA DE MEDICION NO EXISTE";
    }
    void goalsAreRecordedPerSellerAndMonth()
    {
        QFETCH(QString, vendedor);
        QFETCH(QString, meta);
        QFETCH(QString, tabla);
        QFETCH(QString, error);
        QCOMPARE(respuesta(C::grabarMeta(vendedor, QStringLiteral("3"), QStringLiteral("2024"), meta, tabla, gIdUsuario)), error);
        // Read after every data row: 250.00 after the first and 300.00 from then on. The refused
        // rows must leave seller 015 alone and add nothing for 999, 003 or 016.
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(idvendedor || ':' || meta, ',' ORDER BY idvendedor) FROM vendedores_metas")),
                 QStringLiteral("015:") + (QTest::currentDataTag() == QLatin1String("recorded") ? QStringLiteral("250.00") : QStringLiteral("300.00")));
    }

    // The month's sellers: net sales, goal share and the goal table's range; without a goal the share
    // is 0 and the collections share stands in.
    void sellersOfTheMonth()
    {
        // Goals survive from one test to the next, so those left by the goals test are replaced
        // with a known one of 400.
        sqlVarios(QStringLiteral("DELETE FROM vendedores_metas;\n INSERT INTO vendedores_metas (idvendedor, mes, anio, meta, tabla, idusuario)"
                           " VALUES ('015', 3, 2024, 400, 'GENERAL', 'admin')"));
        // For seller 015 the goal share is 478.00 / 400.00 = 1.1950, and the commission is 2 % of
        // 478.00, which is 9.56.
        const QStringList r = filas(C::vendedoresDelMes(QStringLiteral("3"), QStringLiteral("2024")),
                                    {QStringLiteral("IdVendedor"), QStringLiteral("VentaNeta"), QStringLiteral("Meta"), QStringLiteral("VentaFinal"),
                                     QStringLiteral("Cobro"), QStringLiteral("PMeta"), QStringLiteral("Margen"), QStringLiteral("Comision")});
        // 015 in March: 200 + 100 + 100 (+ 10 USD at 7.8), A-5107 voided.
        // No cost recorded: the whole sale is margin, above the band's 15 %, so its 2 % applies.
        QVERIFY2(r.contains(QStringLiteral("015|478.00|400.00|478.00|485.36|1.1950|1.0000|9.56")), qPrintable(r.join(QLatin1Char('\n'))));
        // Values are compared as text, so the missing goal and its share must read "0" and not
        // "0.00".
        QVERIFY2(r.contains(QStringLiteral("016|500.00|0|500.00|560.00|0|1.0000|0.00")), qPrintable(r.join(QLatin1Char('\n'))));
        // A cost of 450 leaves a margin of 5.86 %, at or below the threshold: the band's 1 %.
        sql(QStringLiteral("UPDATE facturas_det SET costo = 45 WHERE serie = 'A' AND numero = 5102 AND linea = 1"));
        // The margin is now (478 - 450) / 478 = 0.0586, and 1 % of 478.00 gives the 4.78 expected
        // below.
        const QStringList bajo = filas(C::vendedoresDelMes(QStringLiteral("3"), QStringLiteral("2024")),
                                       {QStringLiteral("IdVendedor"), QStringLiteral("Margen"), QStringLiteral("Comision")});
        // The cost is put back before the check, because a failed QVERIFY2 leaves the function at
        // once and nothing else resets the invoices.
        sql(QStringLiteral("UPDATE facturas_det SET costo = 0 WHERE serie = 'A' AND numero = 5102"));
        QVERIFY2(bajo.contains(QStringLiteral("015|0.0586|4.78")), qPrintable(bajo.join(QLatin1Char('\n'))));
    }
};

// The generated .moc is included below because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(tst_Comisiones)
#include "tst_comisiones.moc"
