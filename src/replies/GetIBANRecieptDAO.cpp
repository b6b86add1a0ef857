#include "replies/GetIBANRecieptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = GetIBANRecieptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 24, Kind::Raw, 0, &R::ibanNumber},
    {24, 50, Kind::Raw, Name, &R::ownerName},
};
}  // namespace

GetIBANRecieptDTO GetIBANRecieptDAO::getIBANReciept(int archiveId) {
    return getIBANReciept(DataBaseEngine::archiveRead(archiveId));
}

GetIBANRecieptDTO GetIBANRecieptDAO::getIBANReciept(const CommonResponseDTO& reply) {
    R r;
    r.receiveDate = reply.receiveDate;
    r.receiveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNumber = Utility::removeLeftZero(reply.accountNumber);
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    return r;
}
