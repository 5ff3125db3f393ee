/*
 * Gives list windows a toolbar, search-box keys and two kinds of row view, and copies a model's
 * contents to a spreadsheet. The search box's filter can pass the focus down to a list, whose own
 * keyPressEvent then takes the keys. Both views report through the same signals, elegida with a
 * row number and escape, and leave the action to the window. They share filaDe and seleccionarEn
 * for reading and setting the current row. Row numbers are positions in the model, so one read
 * before a sort may name another row afterwards.
 */
#include "ui/ventanalista.h"

#include "platform/xlsx.h"
#include "ui/controles.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

namespace ui {

namespace {

bool esEnter(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier;
}

// The search box's keys, owned by the box.
class FiltroBusqueda : public QObject {
public:
    FiltroBusqueda(QLineEdit* caja, TeclasBusqueda teclas) : QObject(caja), caja_(caja), teclas_(std::move(teclas)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning false lets the event go on to the box; returning true ends it here, so the box
        // never sees that key.
        if (o != caja_ || e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // With no `buscar` given, Enter falls through and the box handles it as usual.
        if (esEnter(k) && teclas_.buscar) {
            teclas_.buscar();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            if (teclas_.escape)
                teclas_.escape();
            else if (QWidget* w = caja_->window())
                w->close();
            return true;
        }
        if (k->key() == Qt::Key_Down && teclas_.lista) {
            QAbstractItemModel* m = teclas_.lista->model();
            if (m && m->rowCount() > 0) {
                // The row becomes current before the focus moves, so the next Enter in the list
                // has a row to choose. With an empty list the focus stays in the box, and Down is
                // still swallowed.
                teclas_.lista->setCurrentIndex(m->index(0, teclas_.columna));
                teclas_.lista->setFocus();
            }
            return true;
        }
        return false;
    }

private:
    // Plain pointer to the parent of this filter, so it is valid for as long as the filter exists.
    // `teclas_.lista` has no such tie: the list must outlive the box's key handling.
    QLineEdit* caja_;
    TeclasBusqueda teclas_;
};

int filaDe(const QAbstractItemView* v)
{
    const QModelIndex i = v->currentIndex();
    // Views turn this -1 into "nothing chosen": their key handlers emit elegida only for a row of
    // 0 or more.
    if (!i.isValid() || !v->model() || v->model()->rowCount() == 0) return -1;
    return i.row();
}

void seleccionarEn(QAbstractItemView* v, int fila, int columna)
{
    // A row outside the model leaves the current one as it was: with 3 rows, 0 to 2 are accepted,
    // while -1 and 3 do nothing.
    if (!v->model() || fila < 0 || fila >= v->model()->rowCount()) return;
    const QModelIndex i = v->model()->index(fila, columna);
    v->setCurrentIndex(i);
    v->scrollTo(i);
}

}  // namespace

QToolBar* barraAcciones(QWidget* ventana, const char* nombre, const std::vector<Accion>& acciones, EstiloBarra estilo,
                        bool atajosAlt)
{
    auto* barra = ui::control<QToolBar>(ventana, nombre);
    if (estilo == EstiloBarra::Texto) {
        barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        barra->setIconSize(QSize(24, 24));
    }
    for (const Accion& a : acciones) {
        if (a.separadorAntes) barra->addSeparator();
        // The icon needs both an entry that has one and the icon style; otherwise the action shows
        // text alone.
        QAction* act = a.icono && estilo == EstiloBarra::IconoSobreTexto
                           ? barra->addAction(ventana->style()->standardIcon(*a.icono), a.texto)
                           : barra->addAction(a.texto);
        // accionDe finds the action by this name, so keys should be unique within a toolbar: it
        // returns the first match.
        act->setObjectName(a.clave);
        if (!a.ayuda.isEmpty()) act->setToolTip(a.ayuda);
        // Only the first character counts: the key "nuevo" gives Alt+N. Two keys starting with the
        // same letter make the shortcut ambiguous, and Qt then triggers neither action.
        if (atajosAlt && !a.clave.isEmpty()) act->setShortcut(QKeySequence(Qt::ALT | Qt::Key(a.clave.at(0).toUpper().unicode())));
        // `ventana` is the context object, so the connection ends when the window is destroyed and
        // `ejecutar` can capture it.
        if (a.ejecutar) QObject::connect(act, &QAction::triggered, ventana, a.ejecutar);
    }
    return barra;
}

QAction* accionDe(const QToolBar* barra, const QString& clave)
{
    if (!barra) return nullptr;
    for (QAction* a : barra->actions())
        if (a->objectName() == clave) return a;
    return nullptr;
}

QVBoxLayout* cuerpoLista(QWidget* ventana, QToolBar* barra, bool margen)
{
    auto* raiz = new QVBoxLayout(ventana);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    raiz->addWidget(barra);
    if (!margen) return raiz;
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 4, 8, 8);
    // Stretch 1 gives the caller's column all the height left under the toolbar. The returned
    // layout already belongs to the window.
    raiz->addLayout(cuerpo, 1);
    return cuerpo;
}

void teclasBusqueda(QLineEdit* caja, TeclasBusqueda teclas)
{
    caja->installEventFilter(new FiltroBusqueda(caja, std::move(teclas)));
}

VistaLista::VistaLista(QWidget* padre, const QString& nombre) : QTreeView(padre)
{
    setObjectName(nombre);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view measures one row and uses that height for all of them, which is quick on long lists
    // but requires rows of equal height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Headers ignore clicks until ordenarPorEncabezado turns sorting on.
    header()->setSectionsClickable(false);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) emit elegida(i.row());
    });
}

int VistaLista::filaActual() const { return filaDe(this); }

void VistaLista::seleccionar(int fila, int columna) { seleccionarEn(this, fila, columna); }

// Call it once per view: each call adds another connection, and a click would then run the handler
// more than once.
void VistaLista::ordenarPorEncabezado(int columna)
{
    QHeaderView* h = header();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    // The order is kept here, not read back from the header, which may flip its own indicator on a click.
    connect(h, &QHeaderView::sectionClicked, this, [this](int seccion) {
        // Compares with the previous column, so it must run before columnaOrden_ is updated.
        // Starting at column 0 ascending, a click on 0 gives descending, another click on 0
        // ascending, and a click on 2 ascending by column 2.
        orden_ = (seccion == columnaOrden_ && orden_ == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
        columnaOrden_ = seccion;
        reordenar();
    });
    columnaOrden_ = columna;
    orden_ = Qt::AscendingOrder;
    reordenar();
}

void VistaLista::reordenar()
{
    // Column -1 means sorting was never turned on, so a caller can invoke this after replacing
    // rows without asking first. With no model yet, the column and order are kept for a later
    // call.
    if (columnaOrden_ < 0 || !model()) return;
    header()->setSortIndicator(columnaOrden_, orden_);
    model()->sort(columnaOrden_, orden_);
}

void VistaLista::ajustarColumnas()
{
    if (!model()) return;
    for (int c = 0; c < model()->columnCount(); ++c) resizeColumnToContents(c);
}

void VistaLista::keyPressEvent(QKeyEvent* e)
{
    if (esEnter(e)) {
        const int f = filaActual();
        if (f >= 0) emit elegida(f);
        // Accepted even when no row is current, so the key does not travel up to the parent
        // widget.
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        emit escape();
        e->accept();
        return;
    }
    QTreeView::keyPressEvent(e);
}

VistaTabla::VistaTabla(QWidget* padre, const QString& nombre, bool columnaFija) : QTableView(padre)
{
    setObjectName(nombre);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(20);
    if (columnaFija) {
        // The narrow fixed column of the system's grids: the row header, without numbers.
        setAlternatingRowColors(true);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setFixedWidth(14);
    } else {
        verticalHeader()->hide();
    }
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) emit elegida(i.row());
    });
}

int VistaTabla::filaActual() const { return filaDe(this); }

void VistaTabla::seleccionar(int fila, int columna) { seleccionarEn(this, fila, columna); }

// Fits the widths to the present contents, so it has to be called again after the rows change.
void VistaTabla::ajustarColumnas()
{
    resizeColumnsToContents();
    // Measuring the last column takes it off the grid's edge: a stretched one is stretched again.
    QHeaderView* h = horizontalHeader();
    if (h->stretchLastSection()) {
        h->setStretchLastSection(false);
        h->setStretchLastSection(true);
    }
}

void VistaTabla::keyPressEvent(QKeyEvent* e)
{
    if (esEnter(e)) {
        // Same rules as in VistaLista: no current row means no signal, but Enter is still
        // consumed.
        const int f = filaActual();
        if (f >= 0) emit elegida(f);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        emit escape();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void aLibro(const QAbstractItemModel* modelo, platform::Xlsx& libro)
{
    if (!modelo) return;
    // Role under which the model offers a cell's value rather than its text; it must match the
    // role the model answers to.
    constexpr int kValor = Qt::UserRole + 1;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        libro.setText(0, c, modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        // Rows go out in the model's current order. Sheet row 0 holds the headers, so model row 0
        // lands in sheet row 1.
        for (int r = 0; r < modelo->rowCount(); ++r) {
            const QModelIndex i = modelo->index(r, c);
            const QVariant v = modelo->data(i, kValor);
            // A cell with no value under that role falls back to the text it displays.
            libro.set(r + 1, c, v.isValid() ? v : modelo->data(i, Qt::DisplayRole));
        }
    }
}

}  // namespace ui
