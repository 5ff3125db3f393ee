#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ListasPreciosEspLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

// The lines of a special list and its special-price form, answered from memory: the price typed over
// the general one, a refused or vanished line, and the removal's question.
class tst_frmCat_ListasPreciosEspLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

    static base::Decimal dec(const char* t) { return *base::Decimal::leer(QString::fromLatin1(t)); }

private slots:
    void init()
    {
        mensajes.clear();
        mensajes.answers.clear();
    }

    // Enter in the special price: a number over a general price gives its factor and discount; no
    // number, or a general price of 0, shows why and gives nothing to send.
    void theSpecialPriceOverTheGeneralOne_data()
    {
        QTest::addColumn<QString>("especial");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("descuento");   // "" when nothing is calculated
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("a sixth off") << "12.5" << "15" << "16.6667 %" << "";
        QTest::newRow("same price") << "15" << "15" << "0.0000 %" << "";
        QTest::newRow("above the general") << "18" << "15" << "-20.0000 %" << "";
        QTest::newRow("no number") << "doce" << "15" << "" << "EL PRECIO ESPECIAL NO ES VALIDO";
        QTest::newRow("general is zero") << "12.5" << "0" << "" << SinGeneral();
    }
    void theSpecialPriceOverTheGeneralOne()
    {
        QFETCH(QString, especial);
        QFETCH(QString, general);
        QFETCH(QString, descuento);
        QFETCH(QString, mensaje);
        const auto c = Calcular(especial, *base::Decimal::leer(general));
        QCOMPARE(bool(c), mensaje.isEmpty());
        QCOMPARE(mensajes.lastText(), mensaje);
        if (!c) return;
        QCOMPARE(c->descuento, descuento);
        QCOMPARE(c->especial, *base::Decimal::leer(especial));
    }

    // The lines: a failed read leaves the window as it was, a refused list closes it (its text shown).
    void aFailedReadAndARefusedListDiffer()
    {
        LlamadasMemoria caida;
        caida.fallar(QStringLiteral("xopgetlistasprecios_02"), QStringLiteral("sin conexion"));
        const Lectura a = LeerLineas(caida, QStringLiteral("8"));
        QVERIFY(!a.leida);
        QVERIFY(!a.rechazada);

        LlamadasMemoria db;
        db.responder(QStringLiteral("xopgetlistasprecios_02"), filas({QStringLiteral("Error")}, {{QStringLiteral("LISTA VENCIDA")}}));
        const Lectura b = LeerLineas(db, QStringLiteral("8"));
        QVERIFY(b.leida);
        QVERIFY(b.rechazada);
        QVERIFY(b.lineas.empty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("LISTA VENCIDA"));
    }

    // A new line's price: a refusal (code 1) shows its description and closes the form; an accepted
    // one starts the special price at 0 beside the general price and cost.
    void aNewLinesPriceIsReadOrRefused()
    {
        LlamadasMemoria db;
        const auto respuesta = [](const QString& codigo, const QString& desc) {
            return filas({{QStringLiteral("ERROR"), db::tipo::int4},
                          {QStringLiteral("ERRDESC"), db::tipo::texto},
                          {QStringLiteral("PGENERAL"), db::tipo::numeric},
                          {QStringLiteral("COSTO"), db::tipo::numeric}},
                         {{codigo, desc, QStringLiteral("15"), QStringLiteral("9.5")}});
        };
        db.responderUnaVez(QStringLiteral("xopgetlistasprecios_o"), respuesta(QStringLiteral("1"), QStringLiteral("YA ESTA EN LA LISTA")));
        db.responderUnaVez(QStringLiteral("xopgetlistasprecios_o"), respuesta(QStringLiteral("0"), QString()));
        QVERIFY(!LeerPrecioNuevo(db, 300, QStringLiteral("Q"), QStringLiteral("8")));
        QCOMPARE(mensajes.lastText(), QStringLiteral("YA ESTA EN LA LISTA"));
        const auto p = LeerPrecioNuevo(db, 300, QStringLiteral("Q"), QStringLiteral("8"));
        QVERIFY(p);
        QCOMPARE(p->especial, QStringLiteral("0.0000"));
        QCOMPARE(p->general, QStringLiteral("15.0000"));
        QCOMPARE(p->costo, QStringLiteral("9.5000"));
        QCOMPARE(p->generalValor, dec("15"));
        const db::Statement& s = db.enviadas().back();
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("IDPRESENTACION")), QStringLiteral("300"));
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("IDMONEDA")), QStringLiteral("Q"));
    }

    // An existing line that is gone by the time its form opens says so.
    void aVanishedLineSaysSo()
    {
        LlamadasMemoria db;
        QVERIFY(!LeerPrecio(db, 41));
        QCOMPARE(mensajes.lastText(), QStringLiteral("EL PRECIO YA NO EXISTE"));
    }

    // "Eliminar" asks first; "No" sends nothing.
    void removingALineAsksFirst()
    {
        LlamadasMemoria db;
        mensajes.answer(ui::Answer::No);
        QVERIFY(!EliminarLinea(db, 41));
        QVERIFY(db.llamadas().isEmpty());
        mensajes.answer(ui::Answer::Yes);
        QVERIFY(EliminarLinea(db, 41));
        QCOMPARE(db.llamadas(), QStringList{QStringLiteral("xopsetlistasprecios_n")});
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().back(), QStringLiteral("IDTABLA")), QStringLiteral("41"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ListasPreciosEspLogica)
#include "tst_frmCat_ListasPreciosEspLogica.moc"
