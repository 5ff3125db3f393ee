/*
 * Drives the customer information window against a seeded test database: entries are chosen with
 * Elegir or by key, and the outcome is read from the open panes, the report previews, the recorded
 * message boxes and the tables. The database is made once for the class, so rows and parameters
 * that one test adds are seen by the later ones unless it removes them. Login, installation number
 * and recorded messages are reset before each test. The lookup helpers give null for a window or
 * pane that is not there, and the tests use that to show that nothing opened.
 */
#include "base/globales.h"
#include "customers/frminfo.h"
#include "customers/frminfo_compras.h"
#include "customers/frminfo_logica.h"
#include "customers/frminfo_notas.h"
#include "customers/frminfo_programaciones.h"
#include "customers/registro.h"
#include "layouts/arinfo_antik.h"
#include "layouts/arinfo_rechazados.h"
#include "layouts/arrep_muestras.h"
#include "print/report/output.h"
#include "print/report/pages.h"
#include "print/report/preview.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "shell/servidor.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace consultatest;
using namespace print::report;
namespace info = customers::info;

// The customer information window, its gate, its panes and its previews.
class tst_frmInfo : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Gives the result of a statement as text, so the checks compare counts with strings such as
    // "0" or "3".
    static QString q(const QString& s) { return testsupport::sql(s); }
    // Asks the shell for the window by name, as its other openers do, so an instance that is
    // already open comes back with the new customer instead of a second one. A null tCliente
    // leaves that key out of the arguments altogether; aSecondOpenerReusesTheWindow needs this to
    // see the earlier counter number kept.
    static frmInfo* abrirInfo(const QString& cliente, const QString& nombre = QStringLiteral("CLIENTE"), const QString& tCliente = QString())
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("IdCliente"), cliente}, {QStringLiteral("Nombre"), nombre}};
        if (!tCliente.isNull()) a.valores.insert(QStringLiteral("tCliente"), tCliente);
        auto* w = qobject_cast<frmInfo*>(shell::CrearVentana(QStringLiteral("frmInfo"), a));
        w->show();
        // The window is activated and given time to appear so that the keys and screenshots that
        // follow act on a window on screen. The result of the wait is dropped on purpose: a
        // timeout does not fail the test here.
        QApplication::setActiveWindow(w);
        (void)QTest::qWaitForWindowExposed(w);
        return w;
    }
    // Looks the pane up through the current instance on each call instead of keeping a pointer
    // that a close would leave dangling. Null has three causes: no window, no such pane, or a pane
    // that is not a T. A check that a pane is absent should therefore use the default QWidget, or
    // a wrong type would pass as absence.
    template <class T = QWidget>
    static T* panel(const char* nombre)
    {
        frmInfo* w = frmInfo::Instancia();
        return w ? qobject_cast<T*>(w->Panel(QLatin1String(nombre))) : nullptr;
    }
    // Searches the top-level widgets by object name and skips hidden ones, so a closed window that
    // still waits for its deletion does not count as open.
    static QWidget* visible(const QString& nombre)
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == nombre && t->isVisible()) return t;
        return nullptr;
    }
    static QTreeWidget* lista(QWidget* w, const char* nombre = "lvData") { return w->findChild<QTreeWidget*>(QLatin1String(nombre)); }
    // Reads one column from top to bottom, so comparing the result checks the values, their order
    // and the number of rows at once.
    static QStringList columna(QTreeWidget* l, int col)
    {
        QStringList r;
        for (int i = 0; i < l->topLevelItemCount(); ++i) r << l->topLevelItem(i)->text(col);
        return r;
    }
    static QPushButton* boton(QWidget* w, const char* nombre) { return w->findChild<QPushButton*>(QLatin1String(nombre)); }
    // Does nothing unless the screenshot directory is set, so an ordinary run writes no files and
    // the calls can stay in the tests.
    static void foto(QWidget* w, const QString& nombre)
    {
        if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
        w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }
    static void fotoReporte(const Report& r, const QString& nombre)
    {
        const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        exportPdf(r.pages(), dir + QLatin1Char('/') + nombre + QStringLiteral(".pdf"));
        // The PDF takes the whole page set, while the PNG is made from the first rendered image
        // and skipped when rendering gives none.
        const auto imagenes = renderImages(r.pages(), 90, 0, 1);
        if (!imagenes.isEmpty()) imagenes.front().save(dir + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }
    // The texts of a report's first page by control name.
    static QMap<QString, QStringList> textos(const Report& r)
    {
        // Texts are appended in the order of sections and items, so a control printed once per row
        // gives one string per row, such as fNUMERO with "A-931" and "FEL-1". A control that was
        // not printed has no key at all, which differs from one printed empty. The page number
        // given to itemText is 1 because just the first page is read.
        QMap<QString, QStringList> t;
        if (r.pages().pages.empty()) return t;
        for (const auto& s : r.pages().pages[0].sections)
            for (const auto& it : s.items)
                if (it.kind == Item::Kind::Text) t[it.name] << itemText(it, 1, r.pageCount());
        return t;
    }
    // Uses the server's date, not the local one, because the report heading is compared with it
    // and the two clocks may disagree around midnight.
    static QString servidorHoy() { return info::Fecha(Funciones::FechaServidor().date()); }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
    }
    // Restores what a test may have changed in the session. Installation 23 or a seller's login
    // left over from the previous test would alter which entries the next one can reach.
    void init()
    {
        messages.clear();
        Sesion::gIdInstalacion = 1;
        testsupport::entrar(QStringLiteral("admin"));
    }
    // Qt Test calls this after a failed check too. A window left open would otherwise be handed to
    // the next test by abrirInfo, together with its panes.
    void cleanup() { cerrarTodo(); }

    void theRulesOfTheWindow()
    {
        // Only the small letters a to h choose an entry.
        const QList<QPair<QString, int>> teclas{{"a", 0}, {"e", 4}, {"h", 7}, {"i", -1}, {"l", -1}, {"A", -1}, {"H", -1}, {"1", -1}, {"", -1}};
        // The expected index is the distance from "a", so "e" gives 4. Entries 8 to 11, the
        // letters i to l, exist as well but have no key, and -1 means that no entry was chosen.
        for (const auto& [texto, indice] : teclas) QCOMPARE(info::EntradaDeTecla(texto), indice);
        // A counter customer reaches a, b, c and h only; installation 23 has no e and no l.
        QStringList mostrador;
        // The twelve entries are numbered 0 to 11 and written here as the letters a to l, so the
        // list compared below reads like the labels.
        for (int i = 0; i < 12; ++i)
            if (info::EntradaDisponible(i, QStringLiteral("**"))) mostrador << QString(QChar('a' + i));
        QCOMPARE(mostrador, (QStringList{"a", "b", "c", "h"}));
        // Entry 5 under installation 23 and entry 4 under installation 1 are the counterchecks:
        // hiding depends on the entry and the installation together, not on either alone.
        QVERIFY(!info::EntradaVisible(4, 23) && !info::EntradaVisible(11, 23) && info::EntradaVisible(5, 23) && info::EntradaVisible(4, 1));
        // The code is the part before the dash without its padding, so a trailing blank left on
        // "Q" would fail the comparison.
        QCOMPARE(info::CodigoMoneda(QStringLiteral("Q     - QUETZALES")), QStringLiteral("Q"));
        QCOMPARE(info::CodigoMoneda(QStringLiteral("USD   - DOLARES")), QStringLiteral("USD"));
        // Month names are English abbreviations in capitals although the rest of the text is
        // Spanish, so the format must not follow the locale of the machine.
        QCOMPARE(info::Fecha(QDate(2026, 3, 5)), QStringLiteral("05-MAR-2026"));
        // 1 January 1900 stands for a date that was not set, so the route date needs its own
        // function beside Fecha.
        QCOMPARE(info::FechaRuta(QDate(1900, 1, 1)), QStringLiteral("N/A"));
        // A null text counts as counter number 0 and is not an error.
        QCOMPARE(info::NumeroMostrador(QString()), 0);
        QCOMPARE(info::NumeroMostrador(QStringLiteral("12")), 12);
        QCOMPARE(info::PrimeroDelMes(QDate(2026, 12, 1)), QDate(2026, 12, 1));
        // Both limits are exclusive: a note of 10 characters fails and one of 11 passes, and a
        // reason of 5 fails and one of 6 passes.
        QVERIFY(!info::NotaValida(QStringLiteral("1234567890")) && info::NotaValida(QStringLiteral("12345678901")));
        QVERIFY(!info::MotivoValido(QStringLiteral("12345")) && info::MotivoValido(QStringLiteral("123456")));
        // Today is handed to the rule as an argument, so these cases do not depend on any clock.
        const QDate hoy(2026, 12, 17);
        const QString fecha = QStringLiteral("La fecha debe ser mayor o igual a la actual");
        const QString cantidad = QStringLiteral("La cantidad debe ser mayor a cero");
        // An empty error means that the delivery is accepted. Today itself is allowed and
        // yesterday is not. A lone point, an empty text and "0" all count as no quantity, while
        // "0.5" passes, so the limit is anything above zero and not one whole unit.
        const QList<std::tuple<QDate, QString, QString>> entregas{{hoy.addDays(-1), "5", fecha}, {hoy, "5", ""},    {hoy, ".", cantidad},
                                                                   {hoy, "", cantidad},            {hoy, "0", cantidad}, {hoy, "0.5", ""}};
        for (const auto& [f, c, error] : entregas) QCOMPARE(info::ValidarEntrega(f, hoy, c), error);
        // Values travel bound; a quote is a value like any other.
        const db::Statement s = info::SentenciaCompras(false, QStringLiteral("00001"), hoy, hoy, QStringLiteral("O'HARA"), 0);
        // The statement is built but not sent, so the check covers the choice of function alone:
        // false in the first argument gives xopgetinfo_c, and true gives xopgetinfo_02.
        QCOMPARE(s.functionName(), QStringLiteral("xopgetinfo_c"));
        QCOMPARE(info::SentenciaCompras(true, QStringLiteral("00001"), hoy, hoy, QString(), 0).functionName(), QStringLiteral("xopgetinfo_02"));
        QCOMPARE(info::SentenciaAcceso(QStringLiteral("admin"), QStringLiteral("00001")).functionName(), QStringLiteral("xopgetinfo_01"));
    }

    // Who sees whom: a seller his portfolio, a supervisor his sellers', any other user everyone.
    void theGateFollowsThePortfolio_data()
    {
        // The rows pair a login with a customer: 00001 belongs to ventas1 and 00003 to ventas2, so
        // the same customer is refused to one seller and allowed to the other.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<bool>("permitido");
        QTest::newRow("seller, own customer") << "ventas1" << "00001" << true;
        QTest::newRow("seller, another seller's") << "ventas1" << "00003" << false;
        QTest::newRow("the other seller, his own") << "ventas2" << "00003" << true;
        QTest::newRow("supervisor of both") << "super1" << "00003" << true;
        QTest::newRow("not a seller") << "factura1" << "00004" << true;
        // Even admin, who is not held to a portfolio, is refused here: the customer must exist
        // before the question of who may see it matters.
        QTest::newRow("unknown customer") << "admin" << "99999" << false;
    }
    void theGateFollowsThePortfolio()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, cliente);
        QFETCH(bool, permitido);
        testsupport::entrar(usuario);
        db::RecordSet rs;
        // The query itself succeeds on a refusal as well; the refusal comes back as text in the
        // Error column. Both checks are needed, because a failed query is not the same as a denied
        // customer.
        QVERIFY(Funciones::Consultar(info::SentenciaAcceso(usuario, cliente), rs));
        QCOMPARE(rs.text(QStringLiteral("Error")).isEmpty(), permitido);
    }

    // A seller outside the customer's portfolio is refused at every entry and nothing opens.
    void theGateRefusesACustomerTheUserMayNotSee()
    {
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        frmInfo* w = abrirInfo(QStringLiteral("00003"), QStringLiteral("DISTRIBUIDORA BLOQUEADA"));
        // All twelve entries are tried on one open window, which shows that the gate is asked at
        // each choice and not once when the window opens.
        for (int i = 0; i < 12; ++i) w->Elegir(i);
        procesarCierre();
        // Twelve boxes for twelve choices: opening the window gave no message of its own, and no
        // entry was refused twice or in silence.
        QCOMPARE(messages.boxes.size(), 12);
        for (const auto& b : messages.boxes) {
            QCOMPARE(b.title, QStringLiteral("Error"));
            QCOMPARE(b.text, QStringLiteral("EL CLIENTE 00003 NO PERTENECE A SU CARTERA, NO PUEDE CONSULTAR SU INFORMACION"));
        }
        // These nine panes, the customer record and the two report previews checked below make up
        // the twelve entries, so an entry that opened in spite of its refusal would be found.
        for (const char* p : {"frmInfo_SaldoCliente", "frmInfo_ComprasRecientes", "frmInfo_MasCompra", "frmInfo_Comprar", "frmInfo_Notas",
                              "frmInfo_Facturas", "frmInfo_Llamadas", "frmInfo_Programaciones", "frmInfo_Instrucciones"})
            QVERIFY2(!panel(p), p);
        QVERIFY(!visible(QStringLiteral("frmCat_ClientesData")));
        QVERIFY(!Instance<layouts::arInfo_Rechazados>()->preview());
        QVERIFY(!Instance<layouts::arRep_Muestras>()->preview());
        // The procedures refuse too, whoever calls them.
        db::RecordSet rs;
        // From here the statements are sent without going through the window, so a refusal cannot
        // come from the window's own gate.
        QVERIFY(!Funciones::Consultar(info::SentenciaNotas(QStringLiteral("00003")), rs));
        QVERIFY(!Funciones::Grabar(info::SentenciaGrabarDespacho(QStringLiteral("00003"), QStringLiteral("OTRO PORTON"))));
        QVERIFY(!Funciones::Grabar(info::SentenciaAgregarNota(QStringLiteral("00003"), QStringLiteral("ventas1"), QStringLiteral("NOTA AJENA LARGA"))));
        // Note 1 belongs to 00001, a customer this seller may see. The refusal is therefore about
        // the missing VX04 right and not about the portfolio, as the message checked next
        // confirms.
        QVERIFY(!Funciones::Grabar(info::SentenciaEliminarNota(1, QStringLiteral("ventas1"), QStringLiteral("MOTIVO LARGO"))));
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VX04], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_instrucciones WHERE idcliente = '00003'")), QStringLiteral("0"));
        // One count covers both attempts: a note added to 00003 would match by customer, and a
        // deleted note would match by its state "E".
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_notas WHERE idcliente = '00003' OR estado = 'E'")), QStringLiteral("0"));
        // Cleared so that the empty list checked below proves that the permitted entry gives no
        // message.
        messages.clear();

        // Switched to the seller's own customer, the same entry opens; an unknown one is refused.
        w->MostrarCliente(QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        // The gate must judge the customer shown now. A refusal remembered from 00003 would keep
        // this entry shut.
        w->Elegir(2);
        QVERIFY(panel("frmInfo_MasCompra"));
        QVERIFY(messages.boxes.isEmpty());
        w->MostrarCliente(QStringLiteral("99999"), QStringLiteral("NADIE"));
        // Changing the customer has already closed the pane, before any entry is chosen. Without
        // this check the last one could not tell a refused entry from an old pane that was closed
        // late.
        QVERIFY(!panel("frmInfo_MasCompra"));
        w->Elegir(2);
        QCOMPARE(messages.lastText(), QStringLiteral("EL CLIENTE 99999 NO EXISTE"));
        QVERIFY(!panel("frmInfo_MasCompra"));
    }

    // "**": all but a, b, c and h grey and inert, no gate; keys as clicks; i and capitals do nothing.
    void aCounterCustomerReachesFourEntriesWithoutTheGate()
    {
        // The login is a seller on purpose, as his access is limited. With admin, the absence of a
        // refusal would say little about whether the gate was skipped.
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        frmInfo* w = abrirInfo(QStringLiteral("**"), QStringLiteral("CLIENTE MOSTRADOR"), QStringLiteral("0"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Zentiq Info"));
        QStringList grises;
        for (int i = 0; i < 12; ++i) {
            auto* l = w->findChild<QLabel*>(QStringLiteral("lInfo(%1)").arg(i));
            QCOMPARE(l->text(), QString::fromUtf8(info::kEntradas[size_t(i)].titulo));
            // The grey text colour is the visible mark of an entry that is out of reach. The
            // labels keep their normal titles, which the line above compares with kEntradas.
            if (l->palette().color(QPalette::WindowText) == QColor(0xC0, 0xC0, 0xC0)) grises << QString(QChar('a' + i));
        }
        QCOMPARE(grises, (QStringList{"d", "e", "f", "g", "i", "j", "k", "l"}));
        foto(w, QStringLiteral("frmInfo_mostrador"));
        // These are the grey entries by number. Calling Elegir directly shows that the choice
        // itself is refused and that greying the label is not the sole barrier.
        for (int i : {3, 4, 5, 6, 8, 9, 10, 11}) w->Elegir(i);
        // Three reasons to do nothing are mixed here: i and j have no key, C and D are capitals,
        // and d is a valid key for an entry that is closed to the counter. C matters most, as it
        // would open entry c if case were ignored.
        for (const char* k : {"i", "j", "C", "D", "d"}) QTest::keyClicks(w, QLatin1String(k));
        procesarCierre();
        QVERIFY(messages.boxes.isEmpty());
        QVERIFY(!panel("frmInfo_Notas") && !panel("frmInfo_Comprar") && !panel("frmInfo_MasCompra"));
        QVERIFY(!Instance<layouts::arInfo_Rechazados>()->preview());
        QTest::keyClicks(w, QStringLiteral("c"));
        QVERIFY(panel("frmInfo_MasCompra"));
        QTest::keyClicks(w, QStringLiteral("h"));
        QVERIFY(panel("frmInfo_Facturas"));
        QVERIFY(messages.boxes.isEmpty());

        // A customer again: the greys go and the counter's panes close.
        w->MostrarCliente(QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        // Compared with the window's own palette and not with a fixed colour, so the check holds
        // under any theme.
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lInfo(3)"))->palette().color(QPalette::WindowText),
                 w->palette().color(QPalette::WindowText));
        QVERIFY(!panel("frmInfo_MasCompra") && !panel("frmInfo_Facturas"));
        foto(w, QStringLiteral("frmInfo"));

        // Escape closes the window and every pane it opened.
        w->Elegir(2);
        // Guarded pointers turn null when the object is deleted, so the check after Escape proves
        // that window and pane are destroyed and not just hidden.
        QPointer<QWidget> p = panel("frmInfo_MasCompra");
        QPointer<QWidget> v = w;
        QTest::keyClick(w, Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!v && !p);
    }

    // Installation 23 has neither samples nor the customer record, by label or by key.
    void installation23HidesTheSamplesAndTheRecord()
    {
        // Set before the window is opened, as the labels are checked right after opening. The
        // reset in init puts installation 1 back for the next test.
        Sesion::gIdInstalacion = 23;
        frmInfo* w = abrirInfo(QStringLiteral("00001"));
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lInfo(4)"))->isVisible());
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lInfo(11)"))->isVisible());
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("lInfo(5)"))->isVisible());
        // A hidden label does not by itself stop a key or a direct call. Entry l has no key, so it
        // is tried through Elegir. The login is admin and the customer exists, so the gate is not
        // what keeps these two shut.
        QTest::keyClicks(w, QStringLiteral("e"));
        w->Elegir(11);
        QVERIFY(!Instance<layouts::arRep_Muestras>()->preview());
        QVERIFY(!visible(QStringLiteral("frmCat_ClientesData")));
    }

    // One window per session: a second opener hands it the new customer.
    void aSecondOpenerReusesTheWindow()
    {
        frmInfo* w = abrirInfo(QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        frmInfo* otra = abrirInfo(QStringLiteral("00002"), QStringLiteral("CONSUMIDOR FINAL"));
        // Same pointer means that no second window was made; the labels checked next show that the
        // reused one took over the new code and name.
        QCOMPARE(otra, w);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("IdCliente"))->text(), QStringLiteral("00002"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Nombre"))->text(), QStringLiteral("CONSUMIDOR FINAL"));
        // The counter number stays until another is written.
        abrirInfo(QStringLiteral("**"), QStringLiteral("MOSTRADOR"), QStringLiteral("7"));
        // This call carries no tCliente, so the 7 given just before must survive it. Treating a
        // missing argument as 0 would fail here.
        abrirInfo(QStringLiteral("**"), QStringLiteral("MOSTRADOR"));
        QCOMPARE(w->tCliente(), 7);
        // Closed and opened again at once (the order form does so), it is a new window.
        QPointer<frmInfo> vieja = w;
        // The instance must be given up at once, before pending deletions run. Otherwise the
        // opener two lines below would be handed the window that is closing.
        frmInfo::Cerrar();
        QVERIFY(!frmInfo::Instancia());
        QPointer<frmInfo> nueva = abrirInfo(QStringLiteral("00001"));
        // Lets the old window's deletion finish while the new one is already open. The checks
        // after it make sure that the late end of the old window neither closes the new one nor
        // clears it as the current instance.
        procesarCierre();
        QVERIFY(!vieja && nueva && nueva->isVisible());
        QCOMPARE(nueva->idCliente(), QStringLiteral("00001"));
    }

    // The catalog's "Precursores" opens its window (a stand-in until it is built) for the selected customer.
    void thePrecursorsButtonOpensItsWindow()
    {
        QPointer<QWidget> c = shell::CrearVentana(QStringLiteral("frmCat_ClientesCon"), {});
        c->show();
        buscar(c, QStringLiteral("00001"), QStringLiteral("tConsulta"));
        c->findChild<QAction*>(QStringLiteral("Pr"))->trigger();
        QWidget* p = visible(QStringLiteral("frmCat_ClientesPrecursores"));
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Control de Venta de Precursores"));
        // The catalog is disabled as long as the window it opened is there, and must come back
        // once that window has closed; a missed re-enable would leave the user locked out of the
        // catalog.
        QVERIFY(!c->isEnabled());
        p->close();
        procesarCierre();
        QVERIFY(c->isEnabled());
    }

    // Instructions are saved for the customer they were loaded for, only when changed.
    void theInstructionsStayWithTheirCustomer()
    {
        frmInfo* w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(10);
        auto* p = panel("frmInfo_Instrucciones");
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Instrucciones de Despacho"));
        auto* texto = p->findChild<QPlainTextEdit*>(QStringLiteral("Despacho"));
        // The stored text is checked before it is edited, so the later comparison can show a real
        // change.
        QCOMPARE(texto->toPlainText(), QStringLiteral("ENTREGAR EN BODEGA 4, PORTON NEGRO"));
        foto(p, QStringLiteral("frmInfo_Instrucciones"));
        texto->setPlainText(QStringLiteral("ENTREGAR EN BODEGA 5, LLAMAR ANTES"));
        // The customer is switched while the pane holds unsaved text. The text has to be written
        // under 00001, for which it was loaded, although the window already shows 00002 by the
        // time the save can be checked.
        abrirInfo(QStringLiteral("00002"), QStringLiteral("CONSUMIDOR FINAL"));
        procesarCierre();
        QVERIFY(!panel("frmInfo_Instrucciones"));
        QCOMPARE(q(QStringLiteral("SELECT despacho FROM clientes_instrucciones WHERE idcliente = '00001'")),
                 QStringLiteral("ENTREGAR EN BODEGA 5, LLAMAR ANTES"));
        // The counterpart of the check above: the edited text must not have landed on the new
        // customer.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_instrucciones WHERE idcliente = '00002'")), QStringLiteral("0"));
        // Opened and closed unchanged for a customer without instructions: nothing is written.
        w->Elegir(10);
        // The pointer w is still good because the switch reused the window. An empty editor also
        // shows that the text of 00001 was not carried over to 00002.
        QVERIFY(panel<QWidget>("frmInfo_Instrucciones")->findChild<QPlainTextEdit*>(QStringLiteral("Despacho"))->toPlainText().isEmpty());
        w->close();
        procesarCierre();
        // Counts rows instead of reading the text, because a row saved with an empty text would
        // look the same as no row when read.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_instrucciones WHERE idcliente = '00002'")), QStringLiteral("0"));
        // Closing the window saves a changed text as the pane closes.
        w = abrirInfo(QStringLiteral("00002"));
        w->Elegir(10);
        // Customer 00002 has no row yet, so this covers the first save of an instruction, where
        // the earlier change updated one that was there.
        panel<QWidget>("frmInfo_Instrucciones")->findChild<QPlainTextEdit*>(QStringLiteral("Despacho"))->setPlainText(QStringLiteral("PORTON 2"));
        w->close();
        procesarCierre();
        QCOMPARE(q(QStringLiteral("SELECT despacho FROM clientes_instrucciones WHERE idcliente = '00002'")), QStringLiteral("PORTON 2"));
    }

    // The simple lists: most bought, what the customer can buy, and the calls with their notes.
    void theSimplePanesListTheirCustomer()
    {
        // Most bought: quantities in the article's smallest unit (a box of 12 KG counts 12), largest first.
        q(QStringLiteral("INSERT INTO clientes (idcliente, nombre, nit, idvendedor) VALUES ('00901', 'COMPRAS DE PRUEBA', 'C/F', '001')"));
        // The customer is made for this test, so the figures in the pane can come from this one
        // invoice alone.
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, idvendedor, idmoneda, idtipopago, "
                         "pimpuesto, subtotal, iva, total, saldo, idusuario) VALUES "
                         "('A', 951, '2026-12-02 09:00', '00901', 'X', 'C/F', '001', 'Q', 1, 12, 0, 0, 340, 0, 'factura1')"));
        // The rows are chosen so that raw and converted quantities sort differently. Two boxes of
        // 12 KG make 24.00 KG for A001, against 5.00 LT for A002. By raw quantity, 5 against 2,
        // A002 would come first, so the order checked below proves that the conversion happens
        // before the sorting.
        q(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, idbodega, cantidad, "
                         "precio, subtotal, total) VALUES ('A', 951, 1, 2001, 'A002', 'ACEITE VEGETAL', '01', 5, 20, 89.29, 100),"
                         "('A', 951, 2, 1002, 'A001', 'DETERGENTE EN POLVO', '01', 2, 120, 214.29, 240)"));
        frmInfo* w = abrirInfo(QStringLiteral("00901"));
        w->Elegir(2);
        auto* mas = panel("frmInfo_MasCompra");
        QCOMPARE(mas->windowTitle(), QStringLiteral("Productos mas comprados por el cliente"));
        QCOMPARE(columna(lista(mas), 0), (QStringList{"A001", "A002"}));
        QCOMPARE(columna(lista(mas), 2), (QStringList{"24.00", "5.00"}));
        QCOMPARE(columna(lista(mas), 3), (QStringList{"KG", "LT"}));
        foto(mas, QStringLiteral("frmInfo_MasCompra"));
        // Clicking an open pane's entry only brings it forward.
        lista(mas)->setCurrentItem(lista(mas)->topLevelItem(1));
        // The current row was moved to the second item just before. A pane that filled its list
        // again would lose that selection, so keeping it shows that the open pane was left alone.
        w->Elegir(2);
        QCOMPARE(panel("frmInfo_MasCompra"), mas);
        QCOMPARE(lista(mas)->currentItem(), lista(mas)->topLevelItem(1));
        // The lines go before the header they belong to. The customer 00901 stays in the database,
        // now without invoices.
        q(QStringLiteral("DELETE FROM facturas_det WHERE serie = 'A' AND numero = 951"));
        q(QStringLiteral("DELETE FROM facturas_enc WHERE serie = 'A' AND numero = 951"));

        w->MostrarCliente(QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        w->Elegir(3);
        auto* comprar = panel("frmInfo_Comprar");
        QCOMPARE(comprar->windowTitle(), QStringLiteral("Productos que nos puede comprar el cliente"));
        QCOMPARE(lista(comprar)->headerItem()->text(1), QStringLiteral("DESCRIPCION"));
        foto(comprar, QStringLiteral("frmInfo_Comprar"));

        w->Elegir(8);
        auto* llamadas = panel("frmInfo_Llamadas");
        // Two calls are expected, and the first one's note is shown without a click, so the pane
        // selects a row when it loads.
        QCOMPARE(columna(lista(llamadas), 3), (QStringList{"PEDIDO TOMADO", "NO CONTESTA"}));
        auto* notas = llamadas->findChild<QPlainTextEdit*>(QStringLiteral("Notas"));
        QCOMPARE(notas->toPlainText(), QStringLiteral("PIDIO 10 BOLSAS DE DETERGENTE"));
        QTreeWidgetItem* segunda = lista(llamadas)->topLevelItem(1);
        // Mouse events for a list go to its viewport, and visualItemRect gives coordinates in that
        // same viewport. Clicking the list widget itself would be off by the header.
        QTest::mouseClick(lista(llamadas)->viewport(), Qt::LeftButton, {}, lista(llamadas)->visualItemRect(segunda).center());
        QCOMPARE(notas->toPlainText(), QStringLiteral("VOLVER A LLAMAR EL LUNES"));
        // Typing and Backspace are tried separately, since a field that refuses new letters might
        // still let text be deleted.
        QTest::keyClicks(notas, QStringLiteral("xyz"));
        QTest::keyClick(notas, Qt::Key_Backspace);
        QCOMPARE(notas->toPlainText(), QStringLiteral("VOLVER A LLAMAR EL LUNES"));
        foto(llamadas, QStringLiteral("frmInfo_Llamadas"));
        // Escape closes it whatever has the focus.
        QPointer<QWidget> l = llamadas;
        llamadas->activateWindow();
        notas->setFocus();
        // The key is sent to the text field and not to the pane, so it has to get past a child
        // that could use it up.
        QTest::keyClick(notas, Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!l);

        // Entry l: the customer record, read only; it stays when the window closes.
        w->Elegir(11);
        QPointer<QWidget> ficha = visible(QStringLiteral("frmCat_ClientesData"));
        QVERIFY(ficha);
        QCOMPARE(ficha->findChild<QLineEdit*>(QStringLiteral("Codigo"))->text(), QStringLiteral("00001"));
        // The hidden update button is the sign that the record was opened for reading.
        QVERIFY(!boton(ficha, "btActualizar")->isVisible());
        w->close();
        procesarCierre();
        // The record is not one of the panes that close with the window, so here it must still be
        // on screen after the pending deletions have run.
        QVERIFY(ficha && ficha->isVisible());
    }

    // The balance by age: server date, one group per customer, running balance and totals.
    void theBalanceByAgePreview()
    {
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                         "idtipopago, dias, vence, pimpuesto, subtotal, iva, total, saldo, idusuario) VALUES "
                         "('A', 931, current_date - 75, '00001', 'X', 'X', 'X', '001', 'Q', 2, 30, current_date - 45, 12, 0, 0, 300, 120.50, 'factura1'),"
                         "('A', 932, current_date - 10, '00001', 'X', 'X', 'X', '001', 'USD', 2, 30, current_date + 20, 0, 0, 0, 99, 99, 'factura1')"));
        // Both invoices above are dated from the current date, so their ages do not change with
        // the day of the run. The first is 45 days past due with 120.50 open, and the second is in
        // USD, so it must stay out of the report in Q.
        frmInfo* w = abrirInfo(QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        w->Elegir(0);
        auto* p = panel("frmInfo_SaldoCliente");
        QCOMPARE(p->windowTitle(), QStringLiteral("Detalle de Saldos de Clientes"));
        auto* moneda = p->findChild<QComboBox*>(QStringLiteral("cbMoneda"));
        QCOMPARE(moneda->currentIndex(), 0);
        // Chosen by the start of the text because the items carry a name after the code; the
        // position in the list is not assumed.
        moneda->setCurrentIndex(moneda->findText(QStringLiteral("Q"), Qt::MatchStartsWith));
        foto(p, QStringLiteral("frmInfo_SaldoCliente"));
        // A small i does not print.
        QTest::keyClicks(moneda, QStringLiteral("i"));
        // The keys go to the currency list, which has a keyboard search of its own. The pane must
        // still tell the two letters apart and print on the capital alone.
        QVERIFY(!Instance<layouts::arInfo_Antik>()->preview());
        QTest::keyClicks(moneda, QStringLiteral("I"));
        auto r = Instance<layouts::arInfo_Antik>();
        QVERIFY2(r->error().isEmpty(), qPrintable(r->error()));
        QVERIFY(r->preview() && r->preview()->isVisible());
        auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("lRangos")), QStringList{QStringLiteral("AL: ") + servidorHoy()});
        QCOMPARE(t.value(QStringLiteral("lTipo")), QStringList{QStringLiteral("MONEDA: ") + moneda->currentText()});
        QCOMPARE(t.value(QStringLiteral("fCliente")), QStringList{"00001"});
        QCOMPARE(t.value(QStringLiteral("fNUMERO")), (QStringList{"A-931", "FEL-1"}));
        // The balance runs from row to row: 120.50 for A-931, then 180.00 more for FEL-1 gives
        // 300.50, which is also the customer's total below.
        QCOMPARE(t.value(QStringLiteral("fACUMULADO")), (QStringList{"120.50", "300.50"}));
        QCOMPARE(t.value(QStringLiteral("lTotalCliente")), QStringList{"TOTAL CLIENTE:"});
        QCOMPARE(t.value(QStringLiteral("sSALDO")), QStringList{"300.50"});
        // The invoice 45 days past due is the one counted here; the 180.00 of FEL-1 belongs to
        // another column.
        QCOMPARE(t.value(QStringLiteral("sA60")), QStringList{"120.50"});
        fotoReporte(*r, QStringLiteral("arInfo_Antik_cliente"));
        // The pane stays; another currency prints again. Salida closes the pane, not the preview.
        moneda->setCurrentIndex(moneda->findText(QStringLiteral("USD"), Qt::MatchStartsWith));
        boton(p, "btImprimir")->click();
        // The report object is the same one as before, so this also shows that a second print
        // replaces the earlier pages. A-931 or FEL-1 in the list would mean that old rows or the
        // old currency had stayed.
        QCOMPARE(textos(*r).value(QStringLiteral("fNUMERO")), QStringList{"A-932"});
        boton(p, "btRegresar")->click();
        procesarCierre();
        QVERIFY(!panel("frmInfo_SaldoCliente"));
        // The preview has to outlive the pane that asked for it, so the test closes it itself on
        // the next line.
        QVERIFY(r->preview() && r->preview()->isVisible());
        r->close();

        // A customer with no open items: the headings only.
        w->MostrarCliente(QStringLiteral("00002"), QStringLiteral("CONSUMIDOR FINAL"));
        w->Elegir(0);
        boton(panel("frmInfo_SaldoCliente"), "btImprimir")->click();
        r = Instance<layouts::arInfo_Antik>();
        QVERIFY(r->error().isEmpty());
        t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("lReporte")), QStringList{QString::fromUtf8("REPORTE DE SALDOS POR ANTIGÜEDAD")});
        // Looks for missing keys and not for empty texts: textos has no entry for a control that
        // was not printed, so neither a blank row nor a zero total may appear.
        QVERIFY(!t.contains(QStringLiteral("fNUMERO")) && !t.contains(QStringLiteral("lTotalCliente")));
        fotoReporte(*r, QStringLiteral("arInfo_Antik_vacio"));
        r->close();
        // Later tests list the invoices of 00001 too, so the two added here must not stay behind.
        q(QStringLiteral("DELETE FROM facturas_enc WHERE serie = 'A' AND numero IN (931, 932)"));
    }

    // Invoices: route date 1900 is "N/A", the total, and a double-click opens the invoice.
    void theInvoicesPane()
    {
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                         "idtipopago, dias, vence, pimpuesto, subtotal, iva, total, saldo, idusuario) VALUES "
                         "('A', 941, '2026-12-02 08:00', '00001', 'X', 'X', 'X', '001', 'Q', 2, 30, '2027-01-04', 12, 0, 0, 1250.75, 0, 'factura1')"));
        QVariantMap abierta;
        // Registers a substitute for the invoice window that stores the arguments it is given, so
        // the test can see which invoice was asked for. Its object name is what lets visible()
        // find it later.
        shell::RegistrarVentana(QStringLiteral("frmCon_FacturasData"), [&abierta](const shell::ArgumentosVentana& a) -> QWidget* {
            abierta = a.valores;
            auto* v = new QWidget;
            v->setObjectName(QStringLiteral("frmCon_FacturasData"));
            return v;
        });
        frmInfo* w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(7);
        auto* p = panel("frmInfo_Facturas");
        p->findChild<QDateEdit*>(QStringLiteral("fDel"))->setDate(QDate(2026, 12, 1));
        p->findChild<QDateEdit*>(QStringLiteral("fAl"))->setDate(QDate(2026, 12, 2));
        boton(p, "cConsultar")->click();
        // Both invoices fall in the range: 941 of 2 December comes first, then number 1 of 1
        // December.
        QCOMPARE(columna(lista(p), 1), (QStringList{"941", "1"}));
        // The added invoice has no route, so its date reads "N/A" and the name in the next column
        // is empty, while the seeded one has both.
        QCOMPARE(columna(lista(p), 5), (QStringList{"N/A", "02-DEC-2026"}));
        QCOMPARE(columna(lista(p), 6), (QStringList{"", "JUAN PEREZ"}));
        // The total covers both rows: 1,250.75 for the added invoice and 180.00 for the seeded
        // one.
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("lTotal"))->text(), QStringLiteral("1,430.75"));
        foto(p, QStringLiteral("frmInfo_Facturas"));
        QTreeWidgetItem* fila = lista(p)->topLevelItem(1);
        lista(p)->setCurrentItem(fila);
        // The signal is sent directly, so the result does not hang on the timing of two simulated
        // clicks. The second row is used because a handler that took the first row by mistake
        // would then ask for 941.
        emit lista(p)->itemDoubleClicked(fila, 0);
        QCOMPARE(abierta.value(QStringLiteral("Serie")).toString(), QStringLiteral("FEL"));
        QCOMPARE(abierta.value(QStringLiteral("Numero")).toString(), QStringLiteral("1"));
        // The pane is blocked while the invoice is open and has to be usable again after it
        // closes.
        QVERIFY(!p->isEnabled());
        visible(QStringLiteral("frmCon_FacturasData"))->close();
        procesarCierre();
        QVERIFY(p->isEnabled());
        // An empty range: an empty list, a zero total and nothing to double-click.
        p->findChild<QDateEdit*>(QStringLiteral("fDel"))->setDate(QDate(2027, 1, 1));
        // The start is now 1 January 2027 while the end is still 2 December 2026, so no day lies
        // in the range.
        boton(p, "cConsultar")->click();
        QCOMPARE(lista(p)->topLevelItemCount(), 0);
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("lTotal"))->text(), QStringLiteral("0.00"));
        // Emptied first, so that anything found in it afterwards can come from this call alone.
        abierta.clear();
        qobject_cast<frmInfo_Facturas*>(p)->VerFactura();
        QVERIFY(abierta.isEmpty());
        // The substitute holds a reference to the local variable abierta, so it is replaced by an
        // empty opener before that variable goes out of scope.
        shell::RegistrarVentana(QStringLiteral("frmCon_FacturasData"), {});
        q(QStringLiteral("DELETE FROM facturas_enc WHERE serie = 'A' AND numero = 941"));
    }

    // Recent purchases: the list with its total and filter; the grid when SAP is "S" outside installation 23.
    void theRecentPurchasesPane()
    {
        frmInfo* w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(1);
        auto* p = panel<frmInfo_ComprasRecientes>("frmInfo_ComprasRecientes");
        QVERIFY(!p->modoGrilla());
        // The default range runs from the first day of the current month to today. The test then
        // sets fixed dates, because the seeded purchases lie on a known day.
        QCOMPARE(p->findChild<QDateEdit*>(QStringLiteral("fDel"))->date(), info::PrimeroDelMes(QDate::currentDate()));
        QCOMPARE(p->findChild<QDateEdit*>(QStringLiteral("fAl"))->date(), QDate::currentDate());
        p->findChild<QDateEdit*>(QStringLiteral("fDel"))->setDate(QDate(2026, 12, 1));
        p->findChild<QDateEdit*>(QStringLiteral("fAl"))->setDate(QDate(2026, 12, 1));
        boton(p, "cConsultar")->click();
        QCOMPARE(columna(lista(p), 2), (QStringList{"A001", "A002"}));
        QCOMPARE(columna(lista(p), 1), (QStringList{"01-DEC-2026", "01-DEC-2026"}));
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("lTotal"))->text(), QStringLiteral("180.00"));
        foto(p, QStringLiteral("frmInfo_ComprasRecientes"));
        auto* filtro = p->findChild<QLineEdit*>(QStringLiteral("Filtro"));
        // Lower case finds the article stored in capitals. The quote must not break the statement,
        // and "%" is looked for as a character: taken as a wildcard, it would match both rows and
        // not none.
        for (const auto& [texto, filas] : QList<QPair<QString, int>>{{"aceite", 1}, {"O'HARA", 0}, {"%", 0}}) {
            filtro->setText(texto);
            boton(p, "cConsultar")->click();
            QCOMPARE(lista(p)->topLevelItemCount(), filas);
        }
        // A failed statement would also leave the list empty, so the absence of messages is what
        // separates "nothing found" from an error.
        QVERIFY(messages.boxes.isEmpty());
        // A double-click shows the line's instructions.
        filtro->clear();
        boton(p, "cConsultar")->click();
        emit lista(p)->itemDoubleClicked(lista(p)->topLevelItem(0), 0);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Instrucciones"));
        w->close();
        procesarCierre();

        // Inserts the parameter or updates it, so the test works whether or not the row is there.
        // The window was closed first so that the pane is built anew and chooses its mode under
        // the changed value.
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('SAP', 'S') ON CONFLICT (parametro) DO UPDATE SET valor = 'S'"));
        w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(1);
        p = panel<frmInfo_ComprasRecientes>("frmInfo_ComprasRecientes");
        QVERIFY(p->modoGrilla());
        auto* g = p->findChild<ui::Grilla*>(QStringLiteral("vsData"));
        // The pane holds the list and the grid in both modes, so the mode shows in which of them
        // is visible. The total goes away with the list.
        QVERIFY(g->isVisible() && !lista(p)->isVisible() && !p->findChild<QLabel*>(QStringLiteral("lTotal"))->isVisible());
        p->findChild<QDateEdit*>(QStringLiteral("fDel"))->setDate(QDate(2026, 12, 1));
        p->findChild<QDateEdit*>(QStringLiteral("fAl"))->setDate(QDate(2026, 12, 1));
        boton(p, "cConsultar")->click();
        // Counts data rows alone; row 0 of the grid holds the headings, as the first text compared
        // below shows.
        QCOMPARE(g->filasDatos(), 2);
        QCOMPARE(QStringList({g->texto(0, 5), g->texto(1, 1), g->texto(1, 5), g->texto(1, 8), g->texto(1, 9), g->texto(1, 11), g->texto(1, 12)}),
                 (QStringList{"Descripcion", "01-DEC-2026", "DETERGENTE EN POLVO BOLSA 1 KG", "8", "15", "FEL", "1"}));
        foto(p, QStringLiteral("frmInfo_ComprasRecientes_grilla"));
        w->close();
        procesarCierre();
        // The parameter is still "S", so the installation number is the one thing that can bring
        // the list back.
        Sesion::gIdInstalacion = 23;
        w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(1);
        QVERIFY(!panel<frmInfo_ComprasRecientes>("frmInfo_ComprasRecientes")->modoGrilla());
        // The parameter lives in the shared database and init does not reset it, so it has to be
        // put back here for the tests that follow.
        q(QStringLiteral("UPDATE parametros SET valor = 'N' WHERE parametro = 'SAP'"));
    }

    // Notes: more than 10 characters, capitals, a shown note is never stored again, and deleting
    // needs VX04 before any reason is asked.
    void theNotesPane()
    {
        frmInfo* w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(5);
        auto* p = panel<frmInfo_Notas>("frmInfo_Notas");
        QCOMPARE(p->windowTitle(), QStringLiteral("Notas Cliente"));
        auto* nota = p->findChild<QPlainTextEdit*>(QStringLiteral("Nota"));
        // The newest note comes first and is shown on opening; the text checked next is that of
        // note 2.
        QCOMPARE(columna(lista(p), 0), (QStringList{"2", "1"}));
        QCOMPARE(nota->toPlainText(), QStringLiteral("SOLICITO CATALOGO NUEVO DE \"LIMPIEZA\""));
        // While a stored note is shown, saving is off and typing has no effect, which together
        // keep it from being stored a second time.
        QVERIFY(p->viendo() && !boton(p, "cGrabar")->isEnabled());
        QTest::keyClicks(nota, QStringLiteral("xx"));
        QCOMPARE(nota->toPlainText(), QStringLiteral("SOLICITO CATALOGO NUEVO DE \"LIMPIEZA\""));
        foto(p, QStringLiteral("frmInfo_Notas"));

        boton(p, "cNuevo")->click();
        QVERIFY(!boton(p, "cNuevo")->isEnabled() && boton(p, "cGrabar")->isEnabled() && nota->toPlainText().isEmpty());
        // Ten characters with the blank, one short of the minimum. The refused text stays in the
        // field, so the single letter typed further down brings it to eleven and makes it valid.
        QTest::keyClicks(nota, QStringLiteral("diez letra"));
        QCOMPARE(nota->toPlainText(), QStringLiteral("DIEZ LETRA"));
        boton(p, "cGrabar")->click();
        QCOMPARE(messages.lastText(), QStringLiteral("UNA NOTA DEBE DE POSEER MAS DE 10 CARACTERES"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.boxes.last().buttons, ui::Buttons::OkCancel);
        QCOMPARE(nota->toPlainText(), QStringLiteral("DIEZ LETRA"));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_notas")), QStringLiteral("2"));
        QTest::keyClicks(nota, QStringLiteral("s"));
        boton(p, "cGrabar")->click();
        // The seed holds notes 1 and 2, so the first one saved is expected as 3. A test placed
        // before this one that stores a note would shift the number.
        QCOMPARE(q(QStringLiteral("SELECT nota || '|' || idusuario FROM clientes_notas WHERE id = 3")), QStringLiteral("DIEZ LETRAS|admin"));
        QCOMPARE(lista(p)->topLevelItemCount(), 3);
        QVERIFY(p->viendo() && !boton(p, "cGrabar")->isEnabled() && boton(p, "cNuevo")->isEnabled());

        // Showing a stored note while writing leaves writing: it cannot be stored again.
        boton(p, "cNuevo")->click();
        QTreeWidgetItem* otra = lista(p)->topLevelItem(2);
        // A new note is being written at this point. The click picks the third row, the oldest
        // note, and the pane has to drop out of writing before it shows that text.
        QTest::mouseClick(lista(p)->viewport(), Qt::LeftButton, {}, lista(p)->visualItemRect(otra).center());
        QCOMPARE(nota->toPlainText(), QStringLiteral("CLIENTE PREFIERE ENTREGAS POR LA MAÑANA"));
        QVERIFY(!boton(p, "cGrabar")->isEnabled());

        // Without VX04: the refusal, no reason asked, nothing deleted.
        w->close();
        procesarCierre();
        // The login changes after the window has closed, so the pane opened next works from the
        // start under the seller's rights. The customer is his own, so the gate lets him in and
        // the missing right is what stops him.
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        messages.clear();
        w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(5);
        p = panel<frmInfo_Notas>("frmInfo_Notas");
        boton(p, "Eliminar")->click();
        QCOMPARE(messages.boxes.size(), 1);
        // One box, and not an input box: the right is checked before the reason is asked for, so
        // the user does not type a reason for nothing.
        QVERIFY(!messages.boxes.first().isInput);
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VX04], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_notas WHERE estado = 'A'")), QStringLiteral("3"));
        w->close();
        procesarCierre();

        // With it: a reason of 5 characters (or none) is refused, one of 6 deletes the selected note.
        testsupport::entrar(QStringLiteral("admin"));
        messages.clear();
        w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(5);
        p = panel<frmInfo_Notas>("frmInfo_Notas");
        // The second value is empty and stands for a cancelled prompt, which gets the same message
        // as a reason that is too short. The answer must be queued before the click, because the
        // prompt is answered while the click is being handled.
        for (const std::optional<QString>& motivo : {std::optional<QString>(QStringLiteral("CORTO")), std::optional<QString>()}) {
            messages.answerInput(motivo);
            boton(p, "Eliminar")->click();
            QCOMPARE(messages.lastText(), QStringLiteral("El motivo debe ser mayor a 5 caracteres"));
        }
        QCOMPARE(messages.boxes.first().prompt, QStringLiteral("Ingrese el motivo de la eliminacion"));
        QCOMPARE(messages.boxes.first().title, QStringLiteral("Motivo"));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes_notas WHERE estado = 'A'")), QStringLiteral("3"));
        messages.answerInput(QStringLiteral("NOTA 'REPETIDA'"));
        boton(p, "Eliminar")->click();
        // The deleted note can still be read with its reason and user, so deleting marks the row
        // and does not remove it. Note 3 is the one affected because the newest note is selected
        // on opening. The quotes in the reason must arrive unchanged.
        QCOMPARE(q(QStringLiteral("SELECT motivoelimina || '|' || idusuarioelimina FROM clientes_notas WHERE id = 3")),
                 QStringLiteral("NOTA 'REPETIDA'|admin"));
        QCOMPARE(columna(lista(p), 0), (QStringList{"2", "1"}));
    }

    // Programming: lines and dates; a date before the server's today and a zero quantity are refused.
    void theSpecialProgramming()
    {
        frmInfo* w = abrirInfo(QStringLiteral("00001"));
        w->Elegir(9);
        auto* p = panel<frmInfo_Programaciones>("frmInfo_Programaciones");
        QCOMPARE(p->windowTitle(), QStringLiteral("Programacion de Ventas"));
        QCOMPARE(columna(lista(p), 3), QStringList{"DETERGENTE EN POLVO"});
        // The second list shows the dates of the programming line selected in the first, so both
        // are filled on opening.
        QCOMPARE(columna(lista(p, "lvFechas"), 1), QStringList{"15-JAN-2027"});
        QCOMPARE(columna(lista(p, "lvFechas"), 2), QStringList{"250.00"});
        foto(p, QStringLiteral("frmInfo_Programaciones"));

        boton(p, "cFecAgregar")->click();
        QPointer<QWidget> d = visible(QStringLiteral("frmInfo_ProgramacionesFechas"));
        QVERIFY(d);
        // The dialog blocks the pane and also the window behind it, so the customer cannot be
        // changed while a date is being entered.
        QVERIFY(!p->isEnabled() && !w->isEnabled());
        foto(d, QStringLiteral("frmInfo_ProgramacionesFechas"));
        auto* fecha = d->findChild<QDateEdit*>(QStringLiteral("Fecha"));
        auto* cantidad = d->findChild<QLineEdit*>(QStringLiteral("Cantidad"));
        // The limit is the server's date, so the test takes its own today from there and not from
        // the local clock.
        const QDate hoy = Funciones::FechaServidor().date();
        fecha->setDate(hoy.addDays(-1));
        // The field filters keys one by one: the letter and the second point are dropped, which
        // turns "1a.5.0" into "1.50".
        QTest::keyClicks(cantidad, QStringLiteral("1a.5.0"));
        QCOMPARE(cantidad->text(), QStringLiteral("1.50"));
        QTest::keyClick(cantidad, Qt::Key_Return);
        QCOMPARE(messages.lastText(), QStringLiteral("La fecha debe ser mayor o igual a la actual"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        fecha->setDate(hoy);
        // A single point can be typed, as the field allows one, so it has to be caught when the
        // dialog is confirmed.
        cantidad->setText(QStringLiteral("."));
        QTest::keyClick(cantidad, Qt::Key_Return);
        QCOMPARE(messages.lastText(), QStringLiteral("La cantidad debe ser mayor a cero"));
        // After two refusals the dialog must still be there, so that the entry can be corrected
        // and not typed again from the start.
        QVERIFY(d);
        cantidad->setText(QStringLiteral("12.5"));
        QTest::keyClick(cantidad, Qt::Key_Return);
        procesarCierre();
        QVERIFY(!d);
        QVERIFY(p->isEnabled() && w->isEnabled());
        QCOMPARE(columna(lista(p, "lvFechas"), 2), (QStringList{"12.50", "250.00"}));

        // A line from the search: Enter searches, Down enters the list, Enter adds the candidate.
        boton(p, "cArtAgregar")->click();
        QPointer<QWidget> a = visible(QStringLiteral("frmInfo_ProgramacionesArt"));
        QVERIFY(a);
        auto* consulta = a->findChild<QLineEdit*>(QStringLiteral("Consulta"));
        QTest::keyClicks(consulta, QStringLiteral("aceite"));
        QTest::keyClick(consulta, Qt::Key_Return);
        QCOMPARE(columna(lista(a), 2), QStringList{"A002"});
        foto(a, QStringLiteral("frmInfo_ProgramacionesArt"));
        // The whole path is done by keyboard: Down has to leave a row current in the list, or the
        // Enter that follows would have no candidate to add.
        QTest::keyClick(consulta, Qt::Key_Down);
        QTest::keyClick(lista(a), Qt::Key_Return);
        procesarCierre();
        QVERIFY(!a);
        QCOMPARE(columna(lista(p), 2), (QStringList{"A001", "A002"}));

        // Deleting the lines, the last one leaves both lists empty; dates "Agregar" then does nothing.
        for (int i = 0; i < 2; ++i) {
            // Each deletion asks for confirmation, so one answer is queued for each click. The
            // second round relies on another line being selected after the first has gone.
            messages.answer(ui::Answer::Yes);
            boton(p, "cArtEliminar")->click();
        }
        QCOMPARE(messages.lastText(), QStringLiteral("Desea eliminar la programacion seleccionada"));
        QCOMPARE(lista(p)->topLevelItemCount(), 0);
        QCOMPARE(lista(p, "lvFechas")->topLevelItemCount(), 0);
        // No line is left to take a date, so the button must not open the dialog.
        boton(p, "cFecAgregar")->click();
        QVERIFY(!visible(QStringLiteral("frmInfo_ProgramacionesFechas")));
        // The dates are removed from the table along with their lines; empty lists alone would not
        // show that.
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM ventas_programaciones_fechas")), QStringLiteral("0"));
    }

    // The rejected cheques and the samples, previewed; closing the window closes the cheques' preview.
    void theReportsTheWindowPreviews()
    {
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        frmInfo* w = abrirInfo(QStringLiteral("00001"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        w->Elegir(6);
        auto r = Instance<layouts::arInfo_Rechazados>();
        QVERIFY2(r->error().isEmpty(), qPrintable(r->error()));
        QVERIFY(r->preview() && r->preview()->isVisible());
        auto t = textos(*r);
        QCOMPARE(t.value(QStringLiteral("lCliente")), QStringList{"00001 - COMERCIAL LA ESTRELLA, S.A."});
        QCOMPARE(t.value(QStringLiteral("fNUMERO_CH")), (QStringList{"000123", "004567"}));
        QCOMPARE(t.value(QStringLiteral("fVALOR")), (QStringList{"1,500.00", "800.25"}));
        QCOMPARE(t.value(QStringLiteral("sVALOR_ABO")), QStringList{"2,400.25"});
        QCOMPARE(t.value(QStringLiteral("sSALDO")), QStringList{"1,400.25"});
        QCOMPARE(t.value(QStringLiteral("lGranTotal")), QStringList{"GRAN TOTAL:"});
        QCOMPARE(t.value(QStringLiteral("lUsuario")), QStringList{"admin"});
        // Page number and page count must each be printed once on the page; their values are left
        // open.
        QVERIFY(t.value(QStringLiteral("fPagina")).size() == 1 && t.value(QStringLiteral("fPaginas")).size() == 1);
        fotoReporte(*r, QStringLiteral("arInfo_Rechazados"));

        w->Elegir(4);
        auto m = Instance<layouts::arRep_Muestras>();
        QVERIFY2(m->error().isEmpty(), qPrintable(m->error()));
        QVERIFY(m->preview() && m->preview()->isVisible());
        t = textos(*m);
        QCOMPARE(t.value(QStringLiteral("lRangos")), QStringList{"TODAS LAS MUESTRAS ENTREGADAS"});
        // The order of the articles is part of the check, as textos keeps the order in which rows
        // are printed.
        QCOMPARE(t.value(QStringLiteral("fIDARTICULO")), (QStringList{"A001", "A002"}));
        QCOMPARE(t.value(QStringLiteral("sGranTotal")), QStringList{"35.25"});
        fotoReporte(*m, QStringLiteral("arRep_Muestras"));

        w->close();
        procesarCierre();
        // The two previews behave differently: the one for the cheques ends with the window, while
        // the samples stay on screen and are closed by the test itself.
        QVERIFY(!Instance<layouts::arInfo_Rechazados>()->preview());
        QVERIFY(m->preview() && m->preview()->isVisible());
        m->close();
    }
};

QTEST_MAIN(tst_frmInfo)
#include "tst_frmInfo.moc"
