-- Why a list header may not be saved as given ('' when it may): the checks the header form makes,
-- repeated here for any caller.
CREATE OR REPLACE FUNCTION motivo_lista_precios(p_usuario text, p_descripcion text, p_todos text, p_estado text,
                                                p_idmoneda text, p_online integer, p_iva integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN NOT permiso_usuario(p_usuario, 'VC2') THEN texto_sin_permiso('VC2')
        WHEN NOT EXISTS (SELECT 1 FROM monedas m WHERE m.idmoneda = p_idmoneda) THEN 'Debe seleccionar una moneda'
        WHEN length(btrim(coalesce(p_descripcion, ''))) <= 3 THEN 'La descripcion debe ser mayor a 3 caracteres'
        WHEN upper(coalesce(p_estado, '')) NOT IN ('A', 'I') OR upper(coalesce(p_todos, '')) NOT IN ('S', 'N')
             OR coalesce(p_online, -1) NOT IN (0, 1) OR coalesce(p_iva, -1) NOT IN (0, 1) THEN 'LOS DATOS DE LA LISTA NO SON VALIDOS'
        WHEN p_online = 1 AND upper(p_todos) = 'S' THEN 'UNA LISTA DE SERVICIOS EN LINEA NO PUEDE SER PARA TODOS LOS CLIENTES'
        ELSE ''
    END
$$;
