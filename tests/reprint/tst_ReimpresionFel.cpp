// The installation-6 reprint against the run's FEL certifier simulator: an invoice of format 256 dated on
// FelEntrada is certified for real before it prints as 259, and a certifier that is down or fails prints
// nothing and tells the user once. The GFACE side is a recording fake that speaks as the service does.
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "platform/clientehttp.h"
#include "printing/certificacion.h"
#include "reprint/registro.h"
#include "reprint/reimpresionfacturas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/messages.h"

#include <QFile>
#include <QtTest>

using namespace ReimpresionFacturas;
using Impresion::Llamada;

namespace {

QString q(const QString& s)
{
    return testsupport::sql(s);
}

QString estadoFel(int numero)
{
    return q(QStringLiteral("SELECT coalesce(estadofel::text, '') FROM facturas_enc WHERE serie = 'G6' AND numero = %1").arg(numero));
}

void apuntarCertificador(const QString& direccion)
{
    q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador')").arg(direccion));
}

const QString kRegistroRechazado = QStringLiteral("No se logro registrar la factura en GFACE");

}  // namespace

class tst_ReimpresionFel : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QList<QPair<int, Llamada>> impresos;
    QStringList registradas;
    int respuestaRegistro = 3;

    QStringList textos() const
    {
        QStringList t;
        for (const auto& b : messages.boxes)
            t << (b.isInput ? QStringLiteral("[%1]").arg(b.title) : b.text);
        return t;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/reprint/450_reimpresion.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        q(QString::fromUtf8(f.readAll()));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FelEntrada', '2019-03-01')"));
        // The installation's series entered FEL on that date: it certifies as the company's FEL series does.
        q(QStringLiteral("UPDATE series_facturas g SET face = f.face, tipodte = f.tipodte, eserie = f.eserie, establecimiento = f.establecimiento, "
                         "direccion = f.direccion, municipio = f.municipio, departamento = f.departamento, nit = f.nit "
                         "FROM series_facturas f WHERE f.serie = 'FEL' AND g.serie = 'G6'"));
        q(QStringLiteral("UPDATE facturas_enc SET tdireccion = '5 AVENIDA 10-20 ZONA 1, GUATEMALA', tipodte = 'FACT' WHERE serie = 'G6'"));
        q(QStringLiteral("INSERT INTO series_facturas_usuarios (serie, idusuario) VALUES ('G6', 'factura1')"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        Sesion::gIdInstalacion = 6;
        // Short time-outs: a certifier that does not answer costs seconds.
        www::setTiemposHttp({2000, 3000});

        // The real wiring (certification through FelV2), then recorders for the two layouts of another issue.
        reprint::Registrar();
        ConectarCertificadores();
        for (int codigo : {256, 259})
            Impresion::RegistrarFormato({Impresion::Familia::Consulta, codigo}, [this, codigo](const Llamada& l) { impresos.append({codigo, l}); });
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, [this](const Impresion::Solicitud& s) {
            registradas << QStringLiteral("%1-%2").arg(s.serie).arg(s.numero);
            // As the service: its own refusal, told once.
            if (respuestaRegistro != 3)
                Funciones::MostrarError(kRegistroRechazado);
            return Impresion::Desenlace{respuestaRegistro == 3, {}};
        });
    }

    void init()
    {
        testsupport::entrar(QStringLiteral("admin"));
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        apuntarCertificador(simuladorfel::base());
        messages.clear();
        messages.inputs.clear();
        impresos.clear();
        registradas.clear();
        respuestaRegistro = 3;
    }

    // Faults first: G6-1 is still pending when they run, and the one success certifies it for good.
    void aCertifierThatFailsPrintsNothingAndTellsOnce_data()
    {
        QTest::addColumn<QString>("fallo");  // "apagado" (nothing listens) or a simulator fault of the signing
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("simulator down") << "apagado" << "No se logro conectar con el servidor 127.0.0.1";
        QTest::newRow("server error") << "error500" << "";
        QTest::newRow("garbage") << "basura" << "No se logro certificacion del FACE InFile";
        QTest::newRow("no answer in time") << "espera" << "";
    }

    void aCertifierThatFailsPrintsNothingAndTellsOnce()
    {
        QFETCH(QString, fallo);
        QFETCH(QString, mensaje);
        if (fallo == QLatin1String("apagado"))
            apuntarCertificador(QStringLiteral("http://127.0.0.1:9"));
        else
            simuladorfel::fallo(QStringLiteral("firma"), fallo);
        Reimprimir(QStringLiteral("G6"), QStringLiteral("1"), nullptr);
        QVERIFY(impresos.isEmpty());
        // One message, the service's; the legend is never asked.
        QCOMPARE(messages.boxes.size(), 1);
        QVERIFY(!messages.boxes[0].isInput);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        if (!mensaje.isEmpty())
            QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(estadoFel(1), QStringLiteral("0"));
        // Not repeated by the dispatcher.
        if (fallo != QLatin1String("apagado"))
            QCOMPARE(simuladorfel::peticiones(QStringLiteral("firma")).size(), 1);
    }

    void onFelEntradaItIsCertifiedThenPrintedAs259()
    {
        messages.answerInput(QStringLiteral("3"));
        Reimprimir(QStringLiteral("G6"), QStringLiteral("1"), nullptr);
        QVERIFY2(textos() == QStringList{QStringLiteral("[Leyenda]")}, qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(simuladorfel::certificados(), 1);
        QCOMPARE(estadoFel(1), QStringLiteral("1"));
        QVERIFY(registradas.isEmpty());
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(impresos[0].first, 259);
        QCOMPARE(impresos[0].second.serie, QStringLiteral("G6"));
        QCOMPARE(impresos[0].second.numero, 1);
        QCOMPARE(int(impresos[0].second.leyenda), 3);

        // Certified before: printed again without going to the certifier.
        const auto enviadas = simuladorfel::peticiones(QStringLiteral("firma")).size();
        messages.answerInput(QStringLiteral("1"));
        Reimprimir(QStringLiteral("G6"), QStringLiteral("1"), nullptr);
        QCOMPARE(impresos.size(), 2);
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("firma")).size(), enviadas);
    }

    void theDayBeforeIsRegisteredWithGfaceThenPrintedAs256()
    {
        messages.answerInput(QStringLiteral("2"));
        Reimprimir(QStringLiteral("G6"), QStringLiteral("2"), nullptr);
        QCOMPARE(registradas, QStringList{QStringLiteral("G6-2")});
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("firma")).size(), 0);
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(impresos[0].first, 256);
        QCOMPARE(int(impresos[0].second.leyenda), 2);

        respuestaRegistro = 1;
        messages.clear();
        Reimprimir(QStringLiteral("G6"), QStringLiteral("2"), nullptr);
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(textos(), QStringList{kRegistroRechazado});
    }
};

QTEST_MAIN(tst_ReimpresionFel)
#include "tst_ReimpresionFel.moc"