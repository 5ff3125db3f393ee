#include "customers/frmcat_clientesdirecciones_logica.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QtTest>

using namespace frmCat_ClientesDireccionesLogica;
using testsupport::LlamadasMemoria;

namespace {

Direccion guatemalteca()
{
    Direccion d;
    d.linea1 = QStringLiteral("6a Avenida 10-20");
    d.linea2 = QStringLiteral("Zona 1");
    d.idPais = QStringLiteral("GT");
    d.idEstado = QStringLiteral("01");
    d.idCiudad = QStringLiteral("0101");
    d.cp = QStringLiteral("99999");
    return d;
}

}  // namespace

// An address's checks, the postal code it sends and which write a principal, a new and a changed
// delivery address make.
class tst_frmCat_ClientesDireccionesLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void init() { mensajes.clear(); }

    // In Guatemala the state and the city come before the first line; elsewhere only the line counts,
    // and it must be longer than five characters.
    void theChecksInTheirOrder_data()
    {
        QTest::addColumn<QString>("pais");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("ciudad");
        QTest::addColumn<QString>("linea1");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("no state, short line") << "gt" << "" << "" << "" << "Debe seleccionar un estado/depto.";
        QTest::newRow("no city") << "GT " << "01" << "" << "6a Avenida" << "Debe seleccionar una ciudad";
        QTest::newRow("five characters") << "GT" << "01" << "0101" << "Calle" << "La direccion es Obligatoria";
        QTest::newRow("six characters") << "GT" << "01" << "0101" << "Calle1" << QString();
        QTest::newRow("abroad, no places") << "MX" << "" << "" << "Reforma 222" << QString();
        QTest::newRow("abroad, short line") << "MX" << "" << "" << "Ref" << "La direccion es Obligatoria";
    }
    void theChecksInTheirOrder()
    {
        QFETCH(QString, pais);
        QFETCH(QString, estado);
        QFETCH(QString, ciudad);
        QFETCH(QString, linea1);
        QFETCH(QString, aviso);
        Direccion d;
        d.idPais = pais;
        d.idEstado = estado;
        d.idCiudad = ciudad;
        d.linea1 = linea1;
        QCOMPARE(Revisar(d).value_or(QString()), aviso);

        // A failed check is shown as an error and sends nothing.
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetclientesdirecciones_01"), testsupport::aceptado());
        QCOMPARE(Guardar(db, d, QStringLiteral("P"), false, QString(), QStringLiteral("C-1"), QStringLiteral("admin")), aviso.isEmpty());
        QCOMPARE(db.enviadas().empty(), !aviso.isEmpty());
        if (!aviso.isEmpty()) QCOMPARE(mensajes.lastText(), aviso);
    }

    // The principal address goes by the customer with no status; a delivery address carries its status,
    // a changed one also its number. In Guatemala the postal code sent is the city's, whatever the box shows.
    void whichWriteAnAddressMakes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("nueva");
        QTest::addColumn<bool>("activa");
        QTest::addColumn<QString>("funcion");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("idDireccion");
        QTest::newRow("principal") << "P" << false << false << "xopsetclientesdirecciones_01" << QString() << QString();
        QTest::newRow("new delivery") << "E" << true << true << "xopsetclientesdirecciones_02" << "A" << QString();
        QTest::newRow("changed, inactive") << "E" << false << false << "xopsetclientesdirecciones_03" << "I" << "17";
    }
    void whichWriteAnAddressMakes()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, nueva);
        QFETCH(bool, activa);
        QFETCH(QString, funcion);
        QFETCH(QString, estado);
        QFETCH(QString, idDireccion);
        Direccion d = guatemalteca();
        d.activa = activa;
        LlamadasMemoria db;
        db.responder(funcion, testsupport::aceptado());
        QVERIFY(Guardar(db, d, tipo, nueva, QStringLiteral("17"), QStringLiteral("C-1"), QStringLiteral("admin")));
        QCOMPARE(db.llamadas(), QStringList{funcion});
        const db::Statement& s = db.enviadas().front();
        QCOMPARE(LlamadasMemoria::tieneParametro(s, QStringLiteral("Estado")), !estado.isEmpty());
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("Estado")), estado);
        QCOMPARE(LlamadasMemoria::tieneParametro(s, QStringLiteral("IdDireccion")), !idDireccion.isEmpty());
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("IdDireccion")), idDireccion);
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("Cp")), QStringLiteral("0101"));
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("IdCliente")), QStringLiteral("C-1"));
        QCOMPARE(LlamadasMemoria::parametro(s, QStringLiteral("IdUsuario")), QStringLiteral("admin"));
    }

    // Abroad the box's postal code is sent; a refusal is shown and answers false.
    void abroadTheBoxCodeGoesAndARefusalIsShown()
    {
        Direccion d = guatemalteca();
        d.idPais = QStringLiteral("SV");
        d.cp = QStringLiteral("01101");
        QCOMPARE(CodigoPostal(d), QStringLiteral("01101"));
        LlamadasMemoria db;
        db.responder(QStringLiteral("xopsetclientesdirecciones_01"), testsupport::rechazado(QStringLiteral("Cliente no existe")));
        QVERIFY(!Guardar(db, d, QStringLiteral("P"), false, QString(), QStringLiteral("C-1"), QStringLiteral("admin")));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("Cp")), QStringLiteral("01101"));
        QVERIFY(mensajes.lastText().contains(QStringLiteral("Cliente no existe")));
    }

    // The principal address is read by the customer ('01'), a delivery one by its number ('05'); an
    // inactive one opens with its option off, and no row is no address.
    void readingAnAddress()
    {
        LlamadasMemoria db;
        // A delivery address abroad: no state or city codes, an inactive status.
        db.responder(QStringLiteral("xopgetclientesdirecciones_05"),
                     testsupport::filas({QStringLiteral("Linea1"), QStringLiteral("Linea2"), QStringLiteral("IdPais"), QStringLiteral("IdEstado"),
                                         QStringLiteral("IdCiudad"), QStringLiteral("CP"), QStringLiteral("Estatus"), QStringLiteral("Pais"),
                                         QStringLiteral("Estado"), QStringLiteral("Ciudad"), QStringLiteral("IdUsuarioCrea"), QStringLiteral("FechaCrea"),
                                         QStringLiteral("IdUsuarioModifica"), QStringLiteral("FechaModifica")},
                                        {{QStringLiteral("Reforma 222"), QStringLiteral(""), QStringLiteral("MX"), std::nullopt, std::nullopt,
                                          QStringLiteral("06600"), QStringLiteral("I"), QStringLiteral("MEXICO"), std::nullopt, QStringLiteral("CDMX"),
                                          QStringLiteral("admin"), std::nullopt, std::nullopt, std::nullopt}}));
        const auto l = Leer(db, QStringLiteral("E"), QStringLiteral("C-1"), QStringLiteral("17"));
        QVERIFY(l);
        QVERIFY(!l->direccion.activa);
        QCOMPARE(l->direccion.cp, QStringLiteral("06600"));
        QCOMPARE(l->ciudad, QStringLiteral("CDMX"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().front(), QStringLiteral("IdDireccion")), QStringLiteral("17"));

        QVERIFY(!Leer(db, QStringLiteral("P"), QStringLiteral("C-1"), QString()));
        QCOMPARE(db.llamadas().last(), QStringLiteral("xopgetclientesdirecciones_01"));
        QCOMPARE(LlamadasMemoria::parametro(db.enviadas().back(), QStringLiteral("IdCliente")), QStringLiteral("C-1"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ClientesDireccionesLogica)
#include "tst_frmCat_ClientesDireccionesLogica.moc"
