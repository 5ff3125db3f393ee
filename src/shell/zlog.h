#pragma once
#include "ui/consulta.h"

#include <optional>

class QLabel;
class QTableWidget;

// A change history, read-only: the caller hands over the call that answers IdUsuario, Fecha and Log,
// and a caption. The list is read again every time the window comes to the front.
class zLog : public ui::VentanaConsulta {
    Q_OBJECT
public:
    zLog();
    // The caller's call (logSQL); without one the grid is left as it is.
    void setLogSQL(const db::Statement& sentencia);
    static zLog* Mostrar(QWidget* origen, const db::Statement& sentencia, const QString& caption);

protected:
    void activar() override;

private:
    std::optional<db::Statement> logSQL_;
    QLabel* etiqueta_;
    QTableWidget* vsData_;
};
