/*
 * Lists the articles of one price list in a grid and lets the user search, edit, add, remove,
 * export and import them. The list id stays text throughout, and "0" is the general list, which is
 * regenerated instead of added to and is not read on opening. Cargar fills the grid through
 * Consulta, Filas and pintar, and most actions that change the data end by calling it again. Grid
 * columns are counted from 1 in the order of Encabezados, while the exported template counts the
 * same columns from 0, so a change in that order affects painting, export and import together.
 */
#include "catalog/frmcat_listaspreciosart.h"

#include "base/globales.h"
#include "catalog/comun.h"
#include "base/texto.h"
#include "catalog/frmcat_listaspreciospre.h"
#include "db/respuesta.h"
#include "platform/xlsx.h"
#include "print/format.h"
#include "print/report/excel.h"
#include "shell/conexion.h"
#include "shell/frmcat_listaspreciosclinew.h"
#include "shell/permisos.h"
#include "ui/controles.h"
#include "ui/grilla.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace frmCat_ListasPreciosArtLogica;

namespace {

// The rows a template may hold under its heading row.
constexpr int kUltimaFila = 100000;

// The pointer waits while the window works; it comes back on every way out.
struct Espera {
    // Qt keeps override cursors on a stack, so this push needs exactly one matching pop. Do not
    // copy the object: each copy would pop once more when destroyed.
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The three values are stored before construir runs because its labels show them.
frmCat_ListasPreciosArt::frmCat_ListasPreciosArt(const shell::ArgumentosVentana& a)
    : idLista_(a.valores.value(QStringLiteral("IDListaPrecios")).toString()),
      descripcion_(a.valores.value(QStringLiteral("Descripcion")).toString()),
      moneda_(a.valores.value(QStringLiteral("IdMoneda")).toString())
{
    setObjectName(QStringLiteral("frmCat_ListasPreciosArt"));
    setWindowTitle(QStringLiteral("Articulos en lista de precios"));
    setAttribute(Qt::WA_DeleteOnClose);
    construir();
}

void frmCat_ListasPreciosArt::construir()
{
    // The first text of each entry is the key that tbMenu_ButtonClick receives, so a renamed key
    // needs the same change there.
    const catalog::BotonIcono botones[] = {
        {"N", "Agregar", "Adicionar producto al listado", QStyle::SP_FileIcon},
        {"E", "Eliminar", "Eliminar producto del listado", QStyle::SP_TrashIcon},
        {"Exp", "Exportar", "Descargar Plantilla", QStyle::SP_ArrowDown},
        {"Imp", "Importar", "Importar Plantilla", QStyle::SP_ArrowUp},
        {"TAX", "Impuestos", "Marcar monto de impuestos adicionales", QStyle::SP_FileDialogDetailedView},
        {"S", "Menu", "Menu Principal", QStyle::SP_DialogCloseButton},
    };
    tbMenu_ = catalog::BarraIconos(this, "tbMenu", botones, [this](const QString& c) { tbMenu_ButtonClick(c); });
    // Nothing serves the additional taxes.
    tbMenu_->findChild<QAction*>(QStringLiteral("TAX"))->setEnabled(false);

    IDListaPrecios_ = ui::control<QLabel>(this, "IDListaPrecios", idLista_);
    auto* Descripcion = ui::control<QLabel>(this, "Descripcion", descripcion_);
    auto* IdMoneda = ui::control<QLabel>(this, "IdMoneda", moneda_);
    QFont negrita = Descripcion->font();
    negrita.setBold(true);
    for (QLabel* l : {IDListaPrecios_, Descripcion, IdMoneda}) l->setFont(negrita);

    cConsulta_ = ui::control<QLineEdit>(this, "cConsulta");
    cConsulta_->setPlaceholderText(QStringLiteral("Ingrese su consulta y presione Enter"));
    ui::FiltrarMayusculas(cConsulta_);
    ui::SeleccionarAlEntrar(cConsulta_);
    // Lets eventFilter see the keys typed in the search box before the box handles them.
    cConsulta_->installEventFilter(this);
    connect(cConsulta_, &QLineEdit::returnPressed, this, &frmCat_ListasPreciosArt::Cargar);

    vsData_ = new ui::Grilla(this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setEncabezados(Encabezados());
    // Columns from the cost to 12 hold amounts; 13 is text again and keeps the default alignment.
    for (int c = kColCosto; c <= 12; ++c) vsData_->setAlineacion(c, Qt::AlignRight);
    connect(vsData_, &ui::Grilla::filaElegida, this, &frmCat_ListasPreciosArt::EditarFila);

    auto* encabezado = new QGridLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Lista No.:"), this), 0, 0);
    encabezado->addWidget(IDListaPrecios_, 0, 1);
    encabezado->addWidget(Descripcion, 0, 2);
    encabezado->addWidget(new QLabel(QStringLiteral("Moneda:"), this), 1, 0);
    encabezado->addWidget(IdMoneda, 1, 1);
    encabezado->setColumnStretch(2, 1);
    auto* azul = new QLabel(QString::fromUtf8("Azul - Precio abajo del margen mínimo."), this);
    azul->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    auto* rojo = new QLabel(QStringLiteral("Rojo - Precio abajo del costo"), this);
    rojo->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    auto* leyendas = new QVBoxLayout;
    leyendas->addWidget(azul);
    leyendas->addWidget(rojo);
    leyendas->addWidget(new QLabel(QStringLiteral("*Costo NO incluye IVA"), this));
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(encabezado, 1);
    arriba->addLayout(leyendas);
    auto* buscar = new QHBoxLayout;
    buscar->addWidget(new QLabel(QStringLiteral("Consulta:"), this));
    buscar->addWidget(cConsulta_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->addWidget(tbMenu_);
    layout->addLayout(arriba);
    layout->addLayout(buscar);
    layout->addWidget(vsData_, 1);
    resize(1100, 560);

    // Users who may not see costs see no cost column, and their templates carry none.
    conCostos_ = Funciones::TienePermiso(QStringLiteral("COS"), Sesion::gIdUsuario, true);
    // The column is hidden rather than removed, so the columns after it keep their numbers for
    // pintar and for the template. The flag is settled here, before the first read paints a row.
    vsData_->setColumnaOculta(kColCosto, !conCostos_);
}

// The guard limits this to the first show. The search box gets the focus even for the general
// list, where no read follows and the user has to start one.
void frmCat_ListasPreciosArt::showEvent(QShowEvent* e)
{
    ui::Ventana::showEvent(e);
    if (mostrada_) return;
    mostrada_ = true;
    cConsulta_->setFocus();
    alReactivar();
}

void frmCat_ListasPreciosArt::alReactivar()
{
    // The general list is long: it is read only when asked.
    if (idLista_ != u"0") Cargar();
}

bool frmCat_ListasPreciosArt::eventFilter(QObject* o, QEvent* e)
{
    // A key that TeclaConsulta has used stops here; returning true keeps the search box from
    // handling it as well.
    if (o == cConsulta_ && catalog::TeclaConsulta(e, this, vsData_, 1)) return true;
    return ui::Ventana::eventFilter(o, e);
}

// The grid is emptied before the query, so a failed read leaves it empty instead of showing rows
// that belong to an earlier search.
void frmCat_ListasPreciosArt::Cargar()
{
    vsData_->vaciar();
    db::RecordSet rs;
    if (!Funciones::Consultar(Consulta(cConsulta_->text(), idLista_), rs)) return;
    for (const Linea& l : Filas(rs, Sesion::gIdInstalacion)) {
        const int fila = vsData_->agregarFila();
        pintar(fila, l);
    }
    // Widths are fitted once, after the last row, since they depend on all the texts.
    vsData_->ajustarColumnas();
}

// Column numbers are written out here and must follow Encabezados. The row has to exist already,
// because Cargar adds it before calling.
void frmCat_ListasPreciosArt::pintar(int fila, const Linea& l)
{
    const QString f = QStringLiteral("##,##0.0000");
    // The cell keeps the decimal as its value and the formatted text for display. A missing amount
    // gives an empty cell, which stays distinct from a real zero shown as "0.0000".
    auto numero = [&](int col, const std::optional<base::Decimal>& v) {
        if (v)
            vsData_->setValor(fila, col, QVariant::fromValue(*v), print::format(*v, f));
        else
            vsData_->setTexto(fila, col, QString());
    };
    vsData_->setValor(fila, 1, l.idTabla, QString::number(l.idTabla));
    vsData_->setValor(fila, 2, l.idListaPrecios, QString::number(l.idListaPrecios));
    vsData_->setValor(fila, 3, l.idPresentacion, QString::number(l.idPresentacion));
    vsData_->setTexto(fila, 4, l.codigo);
    vsData_->setTexto(fila, 5, l.descripcion);
    vsData_->setTexto(fila, 6, l.presentacion);
    vsData_->setTexto(fila, 7, l.proveedor);
    if (conCostos_) numero(kColCosto, l.costo);
    numero(kColPrecio, l.precio);
    numero(kColMinimo, l.minimo);
    numero(11, l.precioMM);
    numero(12, l.costoConIva);
    vsData_->setTexto(fila, 13, l.liquidacion);
    // Price and minimum are judged separately against the same line. With a CostoConIva of 80 and
    // a PrecioMM of 120, a price of 100 turns blue while a minimum of 75 turns red.
    vsData_->setColorTexto(fila, kColPrecio, ColorPrecio(l.precio, l));
    vsData_->setColorTexto(fila, kColMinimo, ColorPrecio(l.minimo, l));
}

void frmCat_ListasPreciosArt::EditarFila(int fila)
{
    // Data rows start at 1, so row 0 and rows past the end are ignored.
    if (fila < 1 || fila > vsData_->filasDatos()) return;
    shell::ArgumentosVentana a{this};
    a.valores = {{QStringLiteral("IDTabla"), vsData_->texto(fila, 1).toLongLong()}, {QStringLiteral("IdMoneda"), moneda_}};
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosPre"), a);
    // The cast is needed to reach the guardado signal. A window of another type would still open,
    // but without updating the grid.
    if (auto* editor = qobject_cast<frmCat_ListasPreciosPre*>(w)) {
        // The guarded pointer turns null if the grid is destroyed, which the handler checks before
        // using it.
        QPointer<ui::Grilla> grilla(vsData_);
        // The saved amounts are written straight into the row, so the list is not read again and
        // the user keeps the position. The row is remembered by number, hence the check that the
        // grid still has that many rows.
        connect(editor, &frmCat_ListasPreciosPre::guardado, this, [grilla, fila](const QString& precio, const QString& minimo) {
            if (!grilla || fila > grilla->filasDatos()) return;
            grilla->setValor(fila, kColPrecio, QVariant::fromValue(Funciones::ADecimal(precio)), precio);
            grilla->setValor(fila, kColMinimo, QVariant::fromValue(Funciones::ADecimal(minimo)), minimo);
        });
    }
    if (w) ui::abrirHija(this, w);
}

void frmCat_ListasPreciosArt::tbMenu_ButtonClick(const QString& clave)
{
    // Keys are compared in capitals, so the table's "Exp" matches "EXP" here. A key without a
    // branch does nothing.
    const QString k = clave.toUpper();
    if (k == u"N") agregar();
    else if (k == u"E") eliminar();
    else if (k == u"EXP") exportar();
    else if (k == u"IMP") importar();
    else if (k == u"S") close();
}

// The same button has two meanings: on an ordinary list it opens the article picker, and on list
// "0" it offers to regenerate the general list.
void frmCat_ListasPreciosArt::agregar()
{
    if (idLista_ != u"0") {
        // The picker binds the chosen article to this list and writes its description in the search box;
        // the return here reads the list with it.
        ui::ProtocoloConsulta p;
        p.tipo = 1;
        p.origen = this;
        p.objDestino = cConsulta_;
        p.lblDestino = IDListaPrecios_;
        frmCat_ListasPreciosCliNew::Mostrar(p);
        return;
    }
    if (ui::messages().box(QStringLiteral("ACTUALIZAR?"),
                           QStringLiteral("SE DETECTO QUE ESTA ES LA LISTA DE PRECIOS GENERAL, DESEA ACTUALIZAR LOS REGISTROS"),
                           ui::Icon::Question, ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return;
    // The window is disabled so that no second action starts during the update. It is enabled
    // again before the result is checked, so a failed update does not leave it locked.
    setEnabled(false);
    bool ok;
    {
        // The inner block ends the wait cursor before a message box can appear.
        Espera espera;
        ok = Funciones::Grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("G"))
                                   .text(QStringLiteral("USUARIO"), Sesion::gIdUsuario));
    }
    setEnabled(true);
    if (!ok) return;
    Funciones::MostrarInfo(QStringLiteral("ACTUALIZACION FINALIZADA EXITOSAMENTE"));
    Cargar();
    if (vsData_->filasDatos() > 0) {
        vsData_->seleccionar(1, 1);
        vsData_->setFocus();
    }
}

// Row 0 means that nothing is selected. The question is built from the visible code, description
// and presentation, but the deletion goes by the line id in column 1. A refusal or a failed
// deletion leaves the grid untouched.
void frmCat_ListasPreciosArt::eliminar()
{
    const int fila = vsData_->filaActual();
    if (!fila) return;
    const QString pregunta = PreguntaEliminar(vsData_->texto(fila, 4), vsData_->texto(fila, 5), vsData_->texto(fila, 6));
    if (ui::messages().box(QStringLiteral("ELIMINAR?"), pregunta, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    if (!Funciones::Grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("N"))
                               .integer(QStringLiteral("IdTabla"), vsData_->texto(fila, 1).toLongLong())))
        return;
    Cargar();
}

void frmCat_ListasPreciosArt::exportar()
{
    const auto elegido = print::report::askSaveFile(QStringLiteral("Lista de Precios"), QStringLiteral("Excel Workbook (*.xlsx)"));
    // A cancelled dialog and a blank name are treated alike, and no file is written.
    if (!elegido || elegido->trimmed().isEmpty()) {
        Funciones::MostrarError(QString::fromUtf8("Se seleccionó Cancelar."));
        return;
    }
    // Without the fixed column, so the template's columns are the ones the import reads.
    platform::Xlsx libro;
    vsData_->aLibro(libro);
    // The last template column is the grid's column count less two: one for the fixed column left
    // out and one for counting from 0. Thirteen headings plus the fixed column make 14, so the
    // last one is 12.
    libro.bold(0, 0, vsData_->columnas() - 2);
    libro.autoFit(0, vsData_->columnas() - 2);
    if (!libro.save(print::report::withExtension(*elegido, QStringLiteral(".xlsx")))) {
        Funciones::MostrarError(libro.error());
        return;
    }
    Funciones::MostrarInfo(QStringLiteral("Archivo Generado"));
}

// Asks for the reason, then the file, then sends the template row by row and paints each handled
// row in that same workbook, so the user can see which ones were taken.
void frmCat_ListasPreciosArt::importar()
{
    const auto motivo = Funciones::PedirTexto(QStringLiteral("Motivo"), QStringLiteral("Motivo de cambio:"));
    // Past this check the reason is known to hold text, which is why it can be dereferenced
    // further down.
    if (const auto aviso = RevisarMotivo(motivo)) {
        Funciones::MostrarError(*aviso);
        return;
    }
    Funciones::MostrarInfo(QStringLiteral("El archivo de Excel debe cumplir con la plantilla descargada.") + QChar(u'\r'));
    const auto falla = [](const QString& texto) { Funciones::Mensaje(texto, QStringLiteral("Error"), ui::Icon::Critical); };
    const auto archivo = print::report::askOpenFile(QStringLiteral("Excel Workbook (*.xlsx)"));
    if (!archivo || archivo->trimmed().isEmpty()) {
        falla(QString::fromUtf8("Se seleccionó Cancelar."));
        return;
    }
    QString error;
    // The workbook is opened twice: hoja gives the cell values, and libro is the copy that gets
    // painted and saved.
    const auto hoja = platform::readXlsxSheet(*archivo, 0, &error);
    platform::XlsxPatch libro;
    if (!hoja || !libro.open(*archivo)) {
        // The second open is not tried when the first fails, so the presence of hoja tells which
        // of the two errors to show.
        falla(hoja ? libro.error() : error);
        return;
    }

    setEnabled(false);
    QString mensaje = QStringLiteral("Carga Finalizada");
    bool errores = false, fallo = false;
    {
        Espera espera;
        // One connection serves all the rows and is released at the end of the block, before the
        // workbook is saved.
        Funciones::Conexion cn;
        fallo = !cn;
        // Row 0 is the heading, so reading starts at 1. It ends at the first row without a
        // presentation, at an error, or after row 99,999.
        for (int fila = 1; !fallo && fila < kUltimaFila; ++fila) {
            const FilaPlantilla f = LeerFila(*hoja, fila);
            if (f.tipo == FilaPlantilla::Tipo::Fin) {
                mensaje = QStringLiteral("Carga finalizada");
                break;
            }
            if (f.tipo == FilaPlantilla::Tipo::Error) {
                mensaje = f.error;
                fallo = true;
                break;
            }
            // Only the open list's prices are loaded: a row of another list is not sent.
            bool cargada = false;
            // The id read from the sheet is turned back into plain digits to compare with the text
            // id of the window. A row that does not match keeps cargada false and is painted as
            // rejected.
            if (QString::number(f.lista) == idLista_) {
                db::RecordSet rs;
                const auto s = db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("09"))
                                   .integer(QStringLiteral("IDLISTAPRECIOS"), f.lista)
                                   .integer(QStringLiteral("IDPRESENTACION"), f.presentacion)
                                   .decimal(QStringLiteral("PRECIO"), f.precio)
                                   .decimal(QStringLiteral("MINIMO"), f.minimo)
                                   .text(QStringLiteral("USUARIO"), Sesion::gIdUsuario)
                                   .text(QStringLiteral("NOTAS"), *motivo);
                if (!cn.Consultar(s, rs)) {
                    // The failure has been shown; the rows before it stay written and painted.
                    fallo = true;
                    mensaje.clear();
                    break;
                }
                const db::Respuesta r = db::leerRespuesta(rs);
                // A call that ran is not enough: the server must also have answered, and with code
                // 0.
                cargada = r.presente && r.codigo == 0;
            }
            // One rejected row is enough to change the final message, but the loop goes on with
            // the next one.
            errores = errores || !cargada;
            // Columns 0 to 9 run from the line id to the minimum, the last column the import
            // reads.
            libro.fillRange(0, fila, 0, 9, cargada ? kCargada : kRechazada);
        }
    }
    // The workbook is saved even after an early stop, so the colours of the rows already handled
    // are kept.
    const bool guardado = libro.save();
    setEnabled(true);
    if (!guardado) falla(libro.error());
    // A stop outranks rejected rows, and those outrank the normal ending. An empty message means
    // the failure was already shown, so it is not announced twice.
    if (fallo) {
        if (!mensaje.isEmpty()) falla(mensaje);
    } else if (errores) {
        Funciones::Mensaje(QStringLiteral("Se detectaron errores en la carga, revise su plantilla"), QStringLiteral("Info"));
    } else {
        Funciones::Mensaje(mensaje, QStringLiteral("Info"));
    }
    // The list is read again even after a stop, because the rows sent before it may have changed
    // prices.
    if (idLista_ != u"0") Cargar();
}
