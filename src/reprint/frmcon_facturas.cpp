/*
 * Runs the invoice search window. construir lays out the widgets and wires their signals,
 * BuscarFacturas turns the filters into a statement and fills the grid, and the tools and the
 * double-click act on the grid's current row. The series searched is the tag of the Serie field,
 * not its visible text, and the lookup opened by abrirSeries is given that field as its
 * destination. Columns 1 and 2 of the grid hold series and number in the order FilaGrid gives
 * them, and later actions read them back from the cells. The export callback is static, so it is
 * shared by every window.
 */
#include "reprint/frmcon_facturas.h"

#include "reprint/frmcon_facturas_logica.h"
#include "reprint/reimpresionfacturas.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zconsultas2.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Built on first use, so a callback can be stored before any window exists. It starts empty, and
// GenerarArchivos tests for that.
frmCon_Facturas::Exportacion& exportacion()
{
    static frmCon_Facturas::Exportacion e;
    return e;
}

}  // namespace

// Replaces the callback for windows already open as well as later ones; an empty function puts the
// "no disponible" message back.
void frmCon_Facturas::FijarExportacion(Exportacion e)
{
    exportacion() = std::move(e);
}

frmCon_Facturas::frmCon_Facturas(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_Facturas"));
    setWindowTitle(QStringLiteral("Consulta y Reimpresion de Facturas"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    construir();
}

void frmCon_Facturas::construir()
{
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(fondo);

    auto* tb = ui::control<QToolBar>(this, "tbProduccion");
    tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The key becomes the action's object name, so an action can be found by name under the
    // toolbar, which owns it.
    auto accion = [&](const char* clave, const QString& texto, const QString& ayuda) {
        QAction* a = tb->addAction(texto);
        a->setObjectName(QLatin1String(clave));
        a->setToolTip(ayuda);
        return a;
    };
    QAction* enviar = accion("E", QStringLiteral("Enviar"), QStringLiteral("Enviar Correo"));
    QAction* archivo = accion("A", QStringLiteral("Archivo"), QStringLiteral("Generar Archivos"));
    QAction* salir = accion("S", QStringLiteral("Salir"), QStringLiteral("Menu principal"));
    connect(enviar, &QAction::triggered, this, &frmCon_Facturas::cFEL_Click);
    connect(archivo, &QAction::triggered, this, &frmCon_Facturas::GenerarArchivos);
    connect(salir, &QAction::triggered, this, &QWidget::close);
    // Read once while the window is built, so a change of the parameter shows only in windows
    // opened afterwards. Both tools follow the same value.
    const bool fesv = Funciones::LeerParametro(QStringLiteral("FESv")) == QLatin1String("S");
    enviar->setVisible(fesv);
    archivo->setVisible(fesv);

    auto* instruccion = ui::control<QLabel>(
        this, "Label1",
        QStringLiteral("Ingrese el numero de factura o el nombre del cliente para efectuar la busqueda, luego Presione enter para "
                       "buscar, seleecione la factura y dele doble click o enter para desplegar la re impresion."));
    QFont negrita = instruccion->font();
    negrita.setBold(true);
    instruccion->setFont(negrita);
    instruccion->setWordWrap(true);

    Serie_ = ui::control<QLineEdit>(this, "Serie");
    // Nobody can type a series here; it has to come from the lookup, which leaves the tag that
    // BuscarFacturas reads.
    Serie_->setReadOnly(true);
    Serie_->setStyleSheet(QStringLiteral("QLineEdit { background: #FFE0C0; }"));
    Serie_->setToolTip(QStringLiteral("F1 o doble click para elegir la serie"));
    Serie_->installEventFilter(this);

    fInicial_ = ui::control<QDateEdit>(this, "fInicial");
    fFinal_ = ui::control<QDateEdit>(this, "fFinal");
    // Both ends start at today, so a search covers a single day until the user widens the range.
    for (QDateEdit* f : {fInicial_, fFinal_}) {
        f->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        f->setCalendarPopup(true);
        f->setDate(QDate::currentDate());
    }
    Consulta_ = ui::control<QLineEdit>(this, "Consulta");
    connect(Consulta_, &QLineEdit::returnPressed, this, &frmCon_Facturas::BuscarFacturas);

    // The nine columns must match the nine entries of FilaGrid. Moving one also means changing the
    // headers, the cells read at 1 and 2, and the right alignment of column 7.
    vsData_ = ui::nuevaGrid(this, QStringLiteral("vsData"), 9, true);
    vsData_->setHorizontalHeaderLabels({QString(), QStringLiteral("Serie"), QStringLiteral("Numero"), QStringLiteral("Factura"),
                                        QStringLiteral("Fecha"), QStringLiteral("Cliente"), QStringLiteral("Moneda"),
                                        QStringLiteral("Total"), QStringLiteral("Estado")});
    vsData_->setColumnWidth(0, 12);
    vsData_->horizontalHeader()->setStretchLastSection(true);
    connect(vsData_, &QTableWidget::cellDoubleClicked, this, &frmCon_Facturas::vsData_DblClick);

    auto* datos = new QGridLayout;
    datos->addWidget(ui::control<QLabel>(this, "lSerie", QStringLiteral("Serie:")), 0, 0);
    datos->addWidget(Serie_, 0, 1, 1, 3);
    datos->addWidget(ui::control<QLabel>(this, "lFechas", QStringLiteral("Rango de Fechas:")), 1, 0);
    datos->addWidget(fInicial_, 1, 1);
    datos->addWidget(fFinal_, 1, 2);
    datos->addWidget(Consulta_, 2, 0, 1, 4);
    datos->setColumnStretch(3, 1);

    auto* lay = new QVBoxLayout(this);
    lay->setMenuBar(tb);
    lay->addWidget(instruccion);
    lay->addLayout(datos);
    lay->addWidget(vsData_, 1);
    resize(860, 520);
}

// F1 is taken on key release. Returning true consumes the event, so the line edit does not also
// run its own double-click selection; whatever is not handled here goes on to the base class.
bool frmCon_Facturas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Serie_) {
        if (evento->type() == QEvent::MouseButtonDblClick
            || (evento->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1)) {
            abrirSeries();
            return true;
        }
    }
    return ui::Ventana::eventFilter(objeto, evento);
}

void frmCon_Facturas::abrirSeries()
{
    ui::ProtocoloConsulta p;
    p.tipo = 13;
    p.modoRetorno = QStringLiteral("TAG");
    p.origen = this;
    p.txtDestino = Serie_;
    p.buscarAlAbrir = true;
    zConsultas2::Mostrar(std::move(p));
}

// The two refusals treat the old rows differently: with no series the grid keeps them, while a
// text that is too short, such as "a", empties the grid before its message.
void frmCon_Facturas::BuscarFacturas()
{
    const QString serie = ui::tag(Serie_);
    if (serie.isEmpty()) {
        // The dereference relies on RevisarBusqueda giving a message whenever the series is empty.
        Funciones::MostrarError(*frmCon_FacturasLogica::RevisarBusqueda(serie, Consulta_->text()));
        return;
    }
    vsData_->setRowCount(0);
    if (const auto motivo = frmCon_FacturasLogica::RevisarBusqueda(serie, Consulta_->text())) {
        Funciones::MostrarError(*motivo);
        return;
    }
    db::RecordSet rs;
    // The grid is already empty here, so a failed query leaves no rows of the previous search
    // behind.
    if (!Funciones::Consultar(frmCon_FacturasLogica::SentenciaBusqueda(Consulta_->text(), fInicial_->date(), fFinal_->date(), serie), rs))
        return;
    for (; !rs.eof(); rs.next()) {
        const QStringList fila = frmCon_FacturasLogica::FilaGrid(rs);
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        for (int c = 0; c < fila.size(); ++c) {
            auto* item = new QTableWidgetItem(fila[c]);
            if (c == 7) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vsData_->setItem(r, c, item);
        }
    }
    // Makes the first row current, so the tools have an invoice to work on right after a search.
    // The sizing below starts at column 1 to keep the narrow width of column 0.
    if (vsData_->rowCount() > 0) vsData_->setCurrentCell(0, 1);
    for (int c = 1; c < vsData_->columnCount(); ++c) vsData_->resizeColumnToContents(c);
}

// The series is written before the number is converted, so the outputs mean something only when
// this returns true. "1542" gives 1542 and true; an empty or non-numeric cell gives false.
bool frmCon_Facturas::seleccion(QString& serie, int& numero) const
{
    const int fila = vsData_->currentRow();
    if (vsData_->rowCount() < 1 || fila < 0) return false;
    const QTableWidgetItem* s = vsData_->item(fila, 1);
    const QTableWidgetItem* n = vsData_->item(fila, 2);
    if (!s || !n) return false;
    bool ok = false;
    serie = s->text();
    numero = n->text().toInt(&ok);
    return ok;
}

// Without a usable row it does nothing and says nothing. The confirmation appears only once Grabar
// has succeeded, and the grid is not searched again.
void frmCon_Facturas::cFEL_Click()
{
    QString serie;
    int numero = 0;
    if (!seleccion(serie, numero)) return;
    if (!Funciones::Grabar(frmCon_FacturasLogica::SentenciaReenvio(serie, numero))) return;
    Funciones::MostrarInfo(QStringLiteral("Factura marcada para re envio de correo"));
}

void frmCon_Facturas::GenerarArchivos()
{
    QString serie;
    int numero = 0;
    if (!seleccion(serie, numero)) return;
    // Tested after the selection, so with no row chosen the user gets no message even when no
    // callback is set. Calling an empty std::function would throw.
    if (!exportacion()) {
        Funciones::MostrarError(QStringLiteral("La generacion de archivos no esta disponible en esta version"));
        return;
    }
    exportacion()(serie, numero);
}

// The signal's row and column are dropped and the current row is read instead. The number is
// passed on as the cell's text, without the conversion that seleccion makes.
void frmCon_Facturas::vsData_DblClick()
{
    const int fila = vsData_->currentRow();
    if (vsData_->rowCount() < 1 || fila < 0) return;
    const QTableWidgetItem* s = vsData_->item(fila, 1);
    const QTableWidgetItem* n = vsData_->item(fila, 2);
    if (!s || !n) return;
    ReimpresionFacturas::Reimprimir(s->text(), n->text(), this);
}

void frmCon_Facturas::outReImprimeFactura(const QString& serie, int numero)
{
    ReimpresionFacturas::ReimprimirCertificada(serie, numero);
}
