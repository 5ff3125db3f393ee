/*
 * Common ground for the look-up windows: reading and writing a control's text, passing requests,
 * the window base class, and list and grid helpers. A request is built by abrirBusqueda() and
 * moved into the look-up's own show function; devolver() later runs the caller's hand-back.
 * VentanaConsulta loads through activar() before it is shown and again on later returns. Lists are
 * meant to go through prepararLista(), llenarLista() and ajustarLista() in that order, since
 * widths can be fitted only once the rows are in.
 */
#include "ui/consulta.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace ui {

QString texto(const QWidget* w)
{
    if (!w) return {};
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    return w->property("text").toString();
}

// Follows the same order of types as texto(), so what is written to a control is read back from
// the same place. The exception is a combo that is not editable: it can only select an existing
// entry, and a value it lacks leaves the selection unchanged.
void ponerTexto(QWidget* w, const QString& valor)
{
    if (!w) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(valor);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(valor);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->isEditable() ? c->setEditText(valor) : c->setCurrentText(valor);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(valor);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(valor);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(valor);
    else w->setProperty("text", valor);
}

bool devolver(const ProtocoloConsulta& p, const Fila& fila)
{
    return !p.alElegir || p.alElegir(fila);
}

QWidget* abrirBusqueda(const Busqueda& b, QWidget* origen, QWidget* destino, QWidget* nombre)
{
    if (!b.mostrar) return nullptr;
    ProtocoloConsulta p;
    p.tipo = b.tipo;
    p.modoRetorno = b.modoRetorno;
    p.origen = origen;
    p.txtDestino = destino;
    p.objDestino = nombre;
    return b.mostrar(std::move(p));
}

QString listaSeleccion(const QStringList& codigos)
{
    QStringList limpios;
    // Codes are trimmed but not dropped: " 7", "12 " gives "7,12", while an empty code leaves an
    // empty place between commas.
    for (const QString& c : codigos) limpios << c.trimmed();
    return limpios.join(QLatin1Char(','));
}

std::optional<QString> numeroAceptable(const std::optional<QString>& tecleado)
{
    if (!tecleado) return std::nullopt;
    // Accepts "12", "-3.5", "5." and ".5"; refuses an empty text, "1,5" and "1e3". A leading sign
    // is kept in the result.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = tecleado->trimmed();
    if (!numero.match(t).hasMatch()) return std::nullopt;
    return t;
}

int twips(const QWidget* w, int valor)
{
    const int dpi = w ? w->logicalDpiX() : 96;
    // Whole-number division drops the fraction: 1000 twips at 96 dpi are 66 pixels, not 67.
    return valor * dpi / 1440;
}

VentanaConsulta::VentanaConsulta(QWidget* parent) : Ventana(parent) {}

void VentanaConsulta::mostrar(QWidget* opener, bool deshabilitar, QWidget* foco)
{
    // Closing must destroy the window, because the focus hand-over below waits for its destroyed
    // signal.
    setAttribute(Qt::WA_DeleteOnClose, true);
    activar();
    if (opener) {
        ui::abrirHija(opener, this, deshabilitar);
    } else {
        show();
        activateWindow();
    }
    if (foco) {
        // Runs after the opener's own re-enabling and refresh, which were connected first.
        QPointer<QWidget> f(foco);
        // With `foco` as the context object, the connection goes away if that control is destroyed
        // first.
        connect(this, &QObject::destroyed, foco, [f] {
            if (f) f->setFocus(Qt::OtherFocusReason);
        });
    }
}

void VentanaConsulta::alReactivar()
{
    if (primeraActivacion_) return;
    activar();
}

bool VentanaConsulta::event(QEvent* e)
{
    // The first activation follows the showing, which already loaded the window.
    if (e->type() == QEvent::WindowActivate && !activada_) {
        activada_ = true;
        // The flag is up only while the base class handles this one event, so an alReactivar()
        // call made during it does not run activar() a second time. Later activations pass
        // straight through and may reload.
        primeraActivacion_ = true;
        const bool r = Ventana::event(e);
        primeraActivacion_ = false;
        return r;
    }
    return Ventana::event(e);
}

void prepararLista(QTreeWidget* lista, const QList<Columna>& columnas)
{
    lista->clear();
    lista->setColumnCount(int(columnas.size()));
    QStringList titulos;
    for (const auto& c : columnas) titulos << c.titulo;
    lista->setHeaderLabels(titulos);
    for (int i = 0; i < columnas.size(); ++i) {
        const int ancho = columnas[i].ancho;
        // Also shows again a column that an earlier layout had hidden. A width of -1 sets nothing
        // here; ajustarLista() handles it.
        lista->setColumnHidden(i, ancho == 0);
        if (ancho > 0) lista->setColumnWidth(i, twips(lista, ancho));
    }
}

// Rows are added after those already there, and the record set is left at its end. A column
// without a field name stays blank, and the tick box of a markable list sits in column 0.
void llenarLista(QTreeWidget* lista, const QList<Columna>& columnas, db::RecordSet& rs, bool marcable)
{
    for (; !rs.eof(); rs.next()) {
        auto* item = new QTreeWidgetItem(lista);
        for (int i = 0; i < columnas.size(); ++i)
            if (!columnas[i].campo.isEmpty()) item->setText(i, rs.text(columnas[i].campo));
        if (marcable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    if (lista->topLevelItemCount() > 0) lista->setCurrentItem(lista->topLevelItem(0));
}

void ajustarLista(QTreeWidget* lista, const QList<Columna>& columnas)
{
    for (int i = 0; i < columnas.size(); ++i) {
        if (columnas[i].ancho != -1) continue;
        lista->resizeColumnToContents(i);
        // Keeps the title readable when the rows are narrower than it.
        const int cabecera = lista->header()->sectionSizeHint(i);
        if (lista->columnWidth(i) < cabecera) lista->setColumnWidth(i, cabecera);
    }
}

QTreeWidget* nuevaLista(QWidget* parent, const QString& nombre)
{
    auto* lista = new QTreeWidget(parent);
    lista->setObjectName(nombre);
    lista->setRootIsDecorated(false);
    lista->setAllColumnsShowFocus(true);
    return lista;
}

QTreeWidgetItem* filaElegida(const QTreeWidget* lista)
{
    return lista->topLevelItemCount() > 0 ? lista->currentItem() : nullptr;
}

QTableWidget* nuevaGrid(QWidget* parent, const QString& nombre, int columnas, bool unaFila)
{
    auto* grid = new QTableWidget(0, columnas, parent);
    grid->setObjectName(nombre);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Otherwise the grid keeps Qt's default mode, which lets several rows be selected.
    if (unaFila) grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(20);
    return grid;
}

void llenarGrid(QTableWidget* grid, const QStringList& campos, db::RecordSet& rs)
{
    for (; !rs.eof(); rs.next()) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        // The position of a field in `campos` is its grid column, so the list should not be longer
        // than the grid has columns.
        for (int c = 0; c < campos.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(rs.text(campos[c])));
    }
    if (grid->rowCount() > 0) grid->setCurrentCell(0, 0);
    grid->resizeColumnsToContents();
}

int filaElegida(const QTableWidget* grid)
{
    // The result can be -1 with rows present too, when no cell is current, so callers must check
    // it before using it as a row.
    return grid->rowCount() > 0 ? grid->currentRow() : -1;
}

}  // namespace ui
