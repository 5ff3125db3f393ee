#pragma once
#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QToolBar;

namespace ui {
class Grilla;
}

// "Articulos Incluidos en este Listado de Precios": the lines of one special list (the catalog states
// "IDListaPrecios", "Descripcion" and "IdMoneda"), re-read whenever the window comes back.
class frmCat_ListasPreciosEsp : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosEsp(const shell::ArgumentosVentana& argumentos = {});

    void GetData();
    // A toolbar button by its key ("A", "E", "C", "S").
    void tbMenu_ButtonClick(const QString& clave);
    // Opens the special-price form on a data row.
    void EditarFila(int fila);

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    void eliminar();
    shell::ArgumentosVentana datosLista(bool nuevo);

    QString idLista_, descripcion_, moneda_;
    bool mostrada_ = false;
    bool conCostos_ = true;
    ui::Grilla* vsData_ = nullptr;
};

// "Agregar Articulos al Listado Especial": the presentations that may join the list; a pick opens the
// special-price form for it over the lines window.
class frmCat_ListasPreciosEspAdd : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosEspAdd(const shell::ArgumentosVentana& argumentos = {});

    void Buscar();
    void Elegir(int fila);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> lineas_;
    QString idLista_, descripcion_, moneda_;
    QLineEdit* Consulta_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
};

// "Precios Especiales": the special price of one presentation in the list. A new line ("nuevo") names
// its article in "IdArticulo"/"DescripcionArt"/"Presentacion" and its presentation in "IdPresentacion";
// an existing one its line in "IdTabla".
class frmCat_ListasPreciosEspData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosEspData(const shell::ArgumentosVentana& argumentos = {});

    // Enter in the special price.
    void Grabar();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool cargar();

    bool nuevo_ = false, mostrada_ = false;
    QString idLista_, moneda_, idArticulo_;
    qint64 idTabla_ = 0, idPresentacion_ = 0;
    base::Decimal general_;
    QLabel* IdArticulo_ = nullptr;
    QLabel* DescripcionArt_ = nullptr;
    QLabel* Presentacion_ = nullptr;
    QLabel* Costo_ = nullptr;
    QLabel* General_ = nullptr;
    QLabel* Descuento_ = nullptr;
    QLineEdit* Especial_ = nullptr;
};

// "Detalle de Consumos": the volume agreed on each line against what was invoiced (list in the Tag).
class frmCat_ListasPreciosConsumos : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosConsumos(const shell::ArgumentosVentana& argumentos = {});

    void GetData();
    void Descargar();

protected:
    void alReactivar() override { GetData(); }
    void showEvent(QShowEvent* e) override;

private:
    QString descripcion_;
    bool mostrada_ = false;
    ui::Grilla* vsData_ = nullptr;
};
