#pragma once
#include "shell/conexiones.h"
#include "ui/ventana.h"

class QAction;
class QTableWidget;
class QToolBar;

// The connection list editor ("Empresas"). The rows are written back to Vexa.ini when it closes.
class frmCat_Conexiones : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_Conexiones(QWidget* parent = nullptr);

    // The toolbar's actions, by their keys: N, M, E, U, B, S.
    void Nueva();
    void Modificar();
    void Eliminar();
    void Subir();
    void Bajar();
    void Regresar();

    // From the detail window: a new last row, or row `fila` (from 0) replaced.
    void Agregar(const shell::Conexion& c);
    void Reemplazar(int fila, const shell::Conexion& c);

    const QList<shell::Conexion>& conexiones() const { return conexiones_; }
    bool cambiado() const { return cambiado_; }

    QTableWidget* Grid;
    QToolBar* Toolbar;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void pintar(int seleccion);
    void intercambiar(int a, int b);
    QList<shell::Conexion> conexiones_;
    bool cambiado_ = false;
};
